#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "platform/scene/sprite_renderer.h"
#include "playtest/full_colony.h"
#include "playtest/temp_folder.h"

namespace dustwell {
namespace {

/// Bytes of the two frames that differ by more than a rounding step.
int Differing(const Offscreen::Picture& a, const Offscreen::Picture& b) {
  EXPECT_EQ(a.rgb.size(), b.rgb.size());
  EXPECT_FALSE(a.rgb.empty());
  int differing = 0;
  for (std::size_t i = 0; i < std::min(a.rgb.size(), b.rgb.size()); ++i) {
    differing += std::abs(a.rgb[i] - b.rgb[i]) > 2 ? 1 : 0;
  }
  return differing;
}

struct Game {
  explicit Game(bool keepStill) {
    driver.offscreen().KeepStill(keepStill);
    StartFullColony(driver);
    driver.colony().cercetareIluminat = true;
    driver.Wait(420 - driver.colony().inumaraSecunde);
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

/// The ground, kept as one picture from the second frame on while nothing in it moves, looks as it does drawn
/// picture by picture, and a change to it shows in the very next frame.
TEST(StillGround, KeptGroundLooksAsDrawnAndShowsEveryChangeAtOnce) {
  Game kept(true);
  Game drawn(false);
  const std::pair<const char*, std::function<void(Driver&)>> changes[] = {
      {"nothing", [](Driver&) {}},
      {"a zoom", [](Driver& game) { game.engine().Scroll(2), game.Wait(1); }},
      {"one picture's colour", TintTheClearing},
  };
  for (const auto& [change, make] : changes) {
    make(kept.driver);
    make(drawn.driver);
    for (int frame = 1; frame <= 3; ++frame) {
      EXPECT_EQ(Differing(kept.Frame(), drawn.Frame()), 0) << "frame " << frame << " after " << change;
    }
  }
}

}  // namespace
}  // namespace dustwell
