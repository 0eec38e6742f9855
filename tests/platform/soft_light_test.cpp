#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "platform/sdl/light_map.h"
#include "playtest/full_colony.h"
#include "playtest/temp_folder.h"
#include "support/pictures.h"

namespace dustwell {
namespace {

/// The night's veil and the glows of every lamp and torch, gathered at a quarter of the resolution, look as they do
/// drawn picture by picture at full resolution. They differ most where several torches meet: one by one, each may
/// double what it falls on again.
TEST(SoftLight, AFullColonyAtNightLooksTheSameGatheredAsDrawnOneByOne) {
  const TempFolder folder;
  Driver game({.dataFolder = folder.path()});
  StartFullColony(game);
  PlayIntoTheLitNight(game);
  ASSERT_GT(game.colony().noapteAlfa, 0.5f);
  Offscreen& screen = game.offscreen();
  const Offscreen::Picture gathered = screen.Capture(game.engine());
  if (!screen.GatheredLight()) GTEST_SKIP() << "This renderer can't gather light; it draws it one by one";
  screen.GatherLight(false);
  const Offscreen::Picture direct = screen.Capture(game.engine());
  ASSERT_EQ(gathered.rgb.size(), direct.rgb.size());
  ASSERT_FALSE(gathered.rgb.empty());
  long total = 0;
  int far = 0;  // bytes that differ by more than a slight step
  for (std::size_t i = 0; i < direct.rgb.size(); ++i) {
    const int difference = std::abs(gathered.rgb[i] - direct.rgb[i]);
    total += difference;
    far += difference > 24 ? 1 : 0;
  }
  const double mean = static_cast<double>(total) / static_cast<double>(direct.rgb.size());
  EXPECT_LT(mean, 2);
  EXPECT_LT(far, static_cast<int>(direct.rgb.size() / 100)) << "of " << direct.rgb.size();
}

/// Where the driver draws on the CPU, a frame in play shows the soft light that the frame before gathered while the
/// view stays or pans a little by whole pixels, so that the world is drawn while the rest of the frame is sent; after
/// a longer pan or a zoom it shows its own, as a picture always does.
TEST(SoftLight, AFrameInPlayShowsTheLightOfTheFrameBeforeWhileTheViewStays) {
  const TempFolder folder;
  Driver game({.dataFolder = folder.path()});
  StartFullColony(game);
  PlayIntoTheLitNight(game);
  Offscreen& screen = game.offscreen();
  const Offscreen::Picture night = screen.Capture(game.engine(), true);
  if (!screen.GatheredLight() || !screen.LightCanComeLate()) {
    GTEST_SKIP() << "Here each frame's light lights that frame";
  }
  const auto veil = std::ranges::find_if(game.scene().sprites(),
                                         [](const SpriteRenderer* sprite) { return sprite->blend == Blend::Shade; });
  ASSERT_NE(veil, game.scene().sprites().end());
  const Color darkness = (*veil)->color;
  const Color lifted = darkness.WithAlpha(darkness.a / 4);
  (*veil)->color = lifted;

  const Offscreen::Picture late = screen.Capture(game.engine(), true);
  const Offscreen::Picture shown = screen.Capture(game.engine(), true);
  const Offscreen::Picture picture = screen.Capture(game.engine());
  EXPECT_LT(MeanDifference(late, night), 0.5) << "the first frame after the change shows the night before it";
  EXPECT_GT(Brightness(shown), Brightness(night) + 10) << "the next shows the change";
  EXPECT_LT(MeanDifference(shown, picture), 0.5);

  // A pan within the map's margin keeps the light of the frame before, moved with the world it lights and reaching
  // the new edge.
  Camera& camera = game.scene().camera;
  const auto pan = [&](int pixels) { camera.position.x += static_cast<float>(pixels) / camera.PixelsPerUnit(); };
  constexpr int kShortPan = LightMap::kMargin * 3 / 4;
  (*veil)->color = darkness;
  pan(kShortPan);
  const Offscreen::Picture panned = screen.Capture(game.engine(), true);
  pan(kShortPan);
  const Offscreen::Picture pannedAgain = screen.Capture(game.engine(), true);
  const Offscreen::Picture pannedPicture = screen.Capture(game.engine());
  EXPECT_GT(Brightness(panned), Brightness(pannedPicture) + 10) << "a short pan shows the light of the frame before";
  EXPECT_LT(MeanDifference(pannedAgain, pannedPicture), 0.5) << "in its place";

  // A longer pan with the night lifted: the frame shows it at once.
  (*veil)->color = lifted;
  pan(LightMap::kMargin + 16);
  const Offscreen::Picture moved = screen.Capture(game.engine(), true);
  EXPECT_GT(Brightness(moved), Brightness(pannedPicture) + 10);
  EXPECT_LT(MeanDifference(moved, screen.Capture(game.engine())), 0.5);

  // A picture shows its own light even while the view stays.
  (*veil)->color = darkness;
  EXPECT_LT(Brightness(screen.Capture(game.engine())), Brightness(moved) - 10);
}

}  // namespace
}  // namespace dustwell
