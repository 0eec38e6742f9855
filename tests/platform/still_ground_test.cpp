#include <gtest/gtest.h>

#include <functional>

#include "platform/scene/sprite_renderer.h"
#include "playtest/full_colony.h"
#include "playtest/temp_folder.h"
#include "support/pictures.h"

namespace dustwell {
namespace {

/// Whether two frames look the same but for the driver's rounding, which can put a smooth blend drawn at another place
/// in a picture a few steps from where it lies drawn on the screen, and an edge that falls on the middle of a pixel
/// on either side of it: a few dozen bytes, where a picture out of place puts out thousands.
bool LookAlike(const Offscreen::Picture& a, const Offscreen::Picture& b) {
  EXPECT_EQ(a.rgb.size(), b.rgb.size());
  EXPECT_FALSE(a.rgb.empty());
  constexpr int kRoundedBytes = 64;
  return BytesApart(a, b, 4) < kRoundedBytes;
}

struct Game {
  explicit Game(bool keepStill) {
    driver.offscreen().KeepStill(keepStill);
    StartFullColony(driver);
    PlayIntoTheLitNight(driver);
  }
  Offscreen::Picture Frame() { return driver.offscreen().Capture(driver.engine()); }

  TempFolder folder;
  Driver driver{{.dataFolder = folder.path()}};
};

void TintTheClearing(Driver& game) {
  for (SpriteRenderer* picture : game.scene().sprites()) {
    if (picture->sprite == "ground/clearing") picture->color = {0.8f, 0.6f, 0.5f, 1};
  }
}

/// Moves what the screen shows to the right by that many pixels.
void Pan(Driver& game, float pixels) {
  Camera& camera = game.scene().camera;
  camera.position.x -= pixels / camera.PixelsPerUnit();
}

/// The ground, kept as one picture from the second frame on while nothing in it moves but the view, looks as it
/// does drawn picture by picture, and a change to it shows in the very next frame.
TEST(StillGround, KeptGroundLooksAsDrawnAndShowsEveryChangeAtOnce) {
  Game kept(true);
  Game drawn(false);
  struct Change {
    const char* name;
    std::function<void(Driver&)> make;
    bool beforeEachFrame = false;
  };
  const Change changes[] = {
      {"nothing", [](Driver&) {}},
      {"a zoom", [](Driver& game) { game.engine().Scroll(2), game.Wait(1); }},
      {"one picture's colour", TintTheClearing},
      {"a pan by whole pixels", [](Driver& game) { Pan(game, 5); }},
      {"a pan by a part of a pixel", [](Driver& game) { Pan(game, 0.4f); }},
      {"a slow pan past the kept picture's edge", [](Driver& game) { Pan(game, -9); }, true},
      {"a quick pan", [](Driver& game) { Pan(game, 45); }, true},
  };
  for (const Change& change : changes) {
    if (!change.beforeEachFrame) {
      change.make(kept.driver);
      change.make(drawn.driver);
    }
    for (int frame = 1; frame <= (change.beforeEachFrame ? 16 : 3); ++frame) {
      if (change.beforeEachFrame) {
        change.make(kept.driver);
        change.make(drawn.driver);
      }
      EXPECT_TRUE(LookAlike(kept.Frame(), drawn.Frame())) << "frame " << frame << " after " << change.name;
    }
  }
}

/// The world is drawn on whole pixels: a pan by parts of a pixel, as a finger on glass makes, moves what the screen
/// shows by whole pixels, so that the kept ground serves it.
TEST(StillGround, APanByPartsOfAPixelMovesTheWorldByWholePixels) {
  // Frame by frame beside a view that pans by whole pixels, since what moves in the world moves in each frame.
  Game parts(true);
  Game whole(true);
  Pan(parts.driver, 0.3f);
  EXPECT_TRUE(LookAlike(parts.Frame(), whole.Frame())) << "a third of a pixel shows as none";
  Pan(parts.driver, 0.4f);
  Pan(whole.driver, 1);
  EXPECT_TRUE(LookAlike(parts.Frame(), whole.Frame())) << "seven tenths of a pixel show as one";
}

}  // namespace
}  // namespace dustwell
