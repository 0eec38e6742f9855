/*
 * Tests the checks that random play relies on, and that play can be repeated. The first two tests
 * damage a healthy colony, or trap the player in a window, and expect the matching complaint. The
 * last plays whole games from given seeds and compares the saves they leave.
 */
#include <gmock/gmock.h>

#include "core/save_system.h"
#include "scenes/common/theme.h"
#include "stress/invariants.h"
#include "stress/random_player.h"
#include "stress/starting_colonies.h"
#include "support/game_fixture.h"

namespace dustwell {
namespace {

auto FailsWith(const std::string& words) { return testing::ThrowsMessage<PlayError>(testing::HasSubstr(words)); }

// A run without a fault means something only if the checks can fail.
using RandomPlayChecks = GameTest;

TEST_F(RandomPlayChecks, NoticeBadNumbersAndALockWithoutAWindow) {
  NewColony();
  const std::pair<std::string, std::string> faults[] = {
      {"set nrCaini -1", "nrCaini is -1"},
      {"set NumarAngajatiNecesari7 -1", "NumarAngajatiNecesari7 is -1"},
      {"set Rnisip inf", "Rnisip is inf"},
      {"set esteDeschisMeniu true", "no window to close"}};
  const auto check = [&] {
    CheckNumbers(state());
    CheckLock(game);
  };
  const ColonyState sound = state();
  for (const auto& [damage, complaint] : faults) {
    Play(damage);
    EXPECT_THAT(check, FailsWith(complaint));
    // Undone before the next fault, or the first bad number would still be there to be complained
    // of in its place.
    state() = sound;
  }
}

TEST_F(RandomPlayChecks, NoticeAWindowThatCannotBeLeft) {
  NewColony();
  RandomPlayer player(game, 1);
  Play("press OpenGameMenu");
  // An ordinary window is left first, which shows that the complaint below comes from the trap and
  // not from the player.
  player.LeaveWindows();
  EXPECT_FALSE(state().esteDeschisMeniu);

  Modal(Panel({IconButton("close")})).BuildIn(NewCanvas(game.scene(), "Trap", CanvasOrder::Dialogs));
  EXPECT_THAT([&] { player.LeaveWindows(); }, FailsWith("can't be left"));
}

TEST(Determinism, TheSameSeedAndInputGiveTheSameSave) {
  const auto saveAfterPlay = [](std::uint64_t seed) {
    const TempFolder folder;
    Host headless;
    Driver game({.dataFolder = folder.path(), .seed = seed}, &headless);
    kStartingColonies.back().start(game);
    RandomPlayer(game, 1).Play(400);
    return game.engine().dataFolder().Read(SaveSystem::kFileName).value();
  };
  const std::string save = saveAfterPlay(7);
  // Compared inside `EXPECT_TRUE`, so that a failure doesn't print two whole saves. The other seed
  // must differ, or equal saves would prove nothing; the player's own seed stays 1 throughout.
  EXPECT_TRUE(saveAfterPlay(7) == save);
  EXPECT_FALSE(saveAfterPlay(8) == save);
}

}  // namespace
}  // namespace dustwell
