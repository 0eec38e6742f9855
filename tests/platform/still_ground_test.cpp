#include <gtest/gtest.h>

#include <functional>

#include "platform/scene/sprite_renderer.h"
#include "playtest/full_colony.h"
#include "playtest/temp_folder.h"
#include "support/pictures.h"

namespace dustwell {
namespace {

/// Bytes of the two frames that differ by more than the driver's rounding, which can put a smooth blend drawn at
/// another place in a picture a few steps from where it lies drawn on the screen.
int Differing(const Offscreen::Picture& a, const Offscreen::Picture& b) {
  EXPECT_EQ(a.rgb.size(), b.rgb.size());
  EXPECT_FALSE(a.rgb.empty());
  return BytesApart(a, b, 4);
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
      EXPECT_EQ(Differing(kept.Frame(), drawn.Frame()), 0) << "frame " << frame << " after " << change.name;
    }
  }
}

}  // namespace
}  // namespace dustwell
