// On every screen of the colony that the journeys and tours reach, a window that covers the map has a way out that
// Escape and the back key reach, as its own close button does.

#include <gmock/gmock.h>

#include <set>

#include "platform/ui/canvases.h"
#include "playtest/temp_folder.h"
#include "shell/scene_numbers.h"
#include "support/double_tap_sweep.h"

namespace dustwell {
namespace {

class BackKeySweep : public testing::TestWithParam<Route> {};

TEST_P(BackKeySweep, EveryWindowOverTheColonyHasAWayOutForTheBackKey) {
  TempFolder folder;
  Driver game{{.dataFolder = folder.path()}};
  std::set<std::string> stuck;
  GetParam().walk(game, [&](const std::string& screen) {
    // A window that answers the key itself (an event waiting for its answer) holds it back on purpose.
    const BackKeyTarget target = TopmostWayOut(game.scene());
    if (game.engine().sceneIndex() == kColonyScene && target.heldBack && !target.keptBy) stuck.insert(screen);
  });
  EXPECT_THAT(stuck, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Sweep, BackKeySweep, testing::ValuesIn(AllRoutes()),
                         [](const testing::TestParamInfo<Route>& param) { return param.param.name; });

}  // namespace
}  // namespace dustwell
