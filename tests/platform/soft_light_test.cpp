#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "playtest/full_colony.h"
#include "playtest/temp_folder.h"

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

}  // namespace
}  // namespace dustwell
