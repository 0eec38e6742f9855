// The starting colony and the rules together make a game that can be won, and lost.

#include "player/player.h"
#include "support/game_fixture.h"

namespace dustwell {
namespace {

using BalanceTest = GameTest;

TEST_F(BalanceTest, ASensiblePlayerReachesTheEndingWithinTwoYears) {
  const GameResult result = PlayToTheEnding(game);

  EXPECT_TRUE(result.won) << "gave up with " << result.colony.nrOameni << " colonists";
  EXPECT_LE(result.days, 2 * kMonthsPerYear * kDaysPerMonth);
  EXPECT_FALSE(result.colony.aDatSharePoza || result.colony.aDatRateUs);
}

TEST_F(BalanceTest, AnIdleColonyHasADayOfGraceAndThenDiesOut) {
  NewColony();
  const float founders = state().nrOameni;

  game.Wait(kDaySeconds);
  EXPECT_EQ(state().nrOameni, founders);

  EXPECT_TRUE(game.WaitUntil([&] { return state().nrOameni == 0; }, 4 * kDaysPerMonth * kDaySeconds));
}

}  // namespace
}  // namespace dustwell
