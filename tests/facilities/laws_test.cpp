/*
 * Checks the laws window, where working hours and dogs are traded against happiness.
 */
#include "support/game_fixture.h"

namespace dustwell {
namespace {

class LawsTest : public GameTest {
 protected:
  void SetUp() override {
    NewColony();
    Play("press OpenResearch\npress RefreshInfoLegislatie");
  }
};

TEST_F(LawsTest, HoursAboveFiveAreTradedForHappiness) {
  struct Case {
    const char* button;
    float hours, happiness;
    float newHours, newHappiness;
    int refusals = 0;
  };
  // Reading the rows: from 5 to 6 hours costs 10 happiness, and going back returns 10, even past
  // 100. Up to 5 hours a change is free, yet with 9 happiness a raise is refused even at 3 hours.
  // At 0 hours minus does nothing and gives no notice.
  const Case cases[] = {
      {"PlusOreDeMunca", 4, 50, 5, 50},      {"PlusOreDeMunca", 5, 10, 6, 0},    {"PlusOreDeMunca", 3, 9, 3, 9, 1},
      {"PlusOreDeMunca", 14, 50, 14, 50, 1}, {"PlusOreDeMunca", 13, 50, 14, 40}, {"MinusOreDeMunca", 6, 95, 5, 105},
      {"MinusOreDeMunca", 5, 50, 4, 50},     {"MinusOreDeMunca", 0, 50, 0, 50},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(testing::Message() << each.button << " at " << each.hours);
    state().oreMunca = each.hours;
    state().Rfericire = each.happiness;
    game.Press(each.button);
    EXPECT_EQ(state().oreMunca, each.newHours);
    EXPECT_EQ(state().Rfericire, each.newHappiness);
    EXPECT_EQ(Count("text:At most 14"), each.refusals);
  }
}

TEST_F(LawsTest, ThereIsADogForEveryFourColonistsOrPartOfFour) {
  state().Rfericire = 50;
  const std::pair<float, int> cases[] = {{0, 0}, {4, 1}, {5, 2}};
  for (const auto& [colonists, dogs] : cases) {
    state().nrOameni = colonists;
    // The dogs stay from one case to the next, so two presses try to go one over the limit: with 5
    // colonists the second dog comes and a third is refused.
    Play("press PlusCaini\npress PlusCaini");
    EXPECT_EQ(state().nrCaini, dogs);
    EXPECT_EQ(Count("tag:Caine"), dogs);
    EXPECT_EQ(state().Rfericire, 50 + dogs);
  }
}

TEST_F(LawsTest, DuringAnAttackDogsCanOnlyBeSentAway) {
  game.Press("PlusCaini");
  // Set after the first dog has brought its own point, so that the 49 at the end is exactly one
  // dog sent away; the second press on minus costs nothing.
  state().Rfericire = 50;
  state().suntAtacati = true;
  game.Press("PlusCaini");
  EXPECT_EQ(state().nrCaini, 1);

  Play("press MinusCaini\npress MinusCaini");
  EXPECT_EQ(state().nrCaini, 0);
  EXPECT_EQ(Count("tag:Caine"), 0);
  EXPECT_EQ(state().Rfericire, 49);
}

}  // namespace
}  // namespace dustwell
