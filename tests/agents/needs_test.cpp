/*
 * Checks how MeetNeed spends the colony's meals, raw food and water, and what a colonist who goes
 * without posts until the end. Some tests call it directly with a day counter that it updates in
 * place, while others let days pass and look at stocks and survivors. A Settled outcome means that
 * the colonist carries on; Pending leaves both the stocks and the counter as they were.
 */
#include <gmock/gmock.h>

#include "agents_fixture.h"

namespace dustwell {
namespace {

using testing::ElementsAre;

class NeedsTest : public AgentsTest {
 protected:
  /// What one colonist posts, day after day, until it dies.
  std::vector<float> Ordeal(Need need) {
    std::vector<float> posted;
    float days = 0;
    // The last call is recorded too, so the final entry is the message of the day that ends the
    // loop. Stocks must be at zero, as leftovers can give Pending and end it early.
    for (NeedOutcome outcome = NeedOutcome::Settled; outcome == NeedOutcome::Settled;) {
      state().mesajeInJoc = 0;
      outcome = MeetNeed(manager(), need, days);
      posted.push_back(state().mesajeInJoc);
    }
    return posted;
  }
};

TEST_F(NeedsTest, EveryoneEatsAndDrinksOnceADay) {
  EmptyColony();
  Rig(21, 349, 100);
  Rig(21, 369, 100);
  for (int i = 0; i < 3; ++i) Colonist();
  const ColonyState before = state();
  game.Wait(kDaySeconds + 200);
  // Three colonists take one unit each at two mealtimes within the wait: 3 * 2 = 6.
  EXPECT_EQ(state().Rmancare, before.Rmancare - 6);
  EXPECT_EQ(state().Rapa, before.Rapa - 6);
  EXPECT_EQ(state().RmancareBruta, before.RmancareBruta);
}

TEST_F(NeedsTest, APortionIsTakenAboveItsThresholdAndCrumbsAreWaitedFor) {
  struct Stocks {
    float meals, raw, water;
  };
  // A portion is one whole unit, so 0.75 meals become -0.25. At 0.7 the meals are passed over and
  // raw food is taken instead.
  const struct {
    Need need;
    Stocks before, after;
    NeedOutcome outcome;
    float days;
  } cases[] = {
      {Need::Meal, {0.75f, 5, 0}, {-0.25f, 5, 0}, NeedOutcome::Settled, 0},
      {Need::Meal, {0.7f, 0.75f, 0}, {0.7f, -0.25f, 0}, NeedOutcome::Settled, 0},
      {Need::Meal, {0.5f, 0, 0}, {0.5f, 0, 0}, NeedOutcome::Pending, 1},
      {Need::Meal, {0, 0.5f, 0}, {0, 0.5f, 0}, NeedOutcome::Settled, 2},
      {Need::Drink, {0, 0, 0.625f}, {0, 0, -0.375f}, NeedOutcome::Settled, 0},
      {Need::Drink, {0, 0, 0.5f}, {0, 0, 0.5f}, NeedOutcome::Pending, 1},
  };
  EmptyColony();
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    state().Rmancare = c.before.meals;
    state().RmancareBruta = c.before.raw;
    state().Rapa = c.before.water;
    float days = 1;
    EXPECT_EQ(MeetNeed(manager(), c.need, days), c.outcome);
    EXPECT_EQ(days, c.days);
    EXPECT_EQ(state().Rmancare, c.after.meals);
    EXPECT_EQ(state().RmancareBruta, c.after.raw);
    EXPECT_EQ(state().Rapa, c.after.water);
  }
}

TEST_F(NeedsTest, WantGrowsFromComplaintsToDeath) {
  EmptyColony([](ColonyState& colony) { colony.Rmancare = colony.RmancareBruta = colony.Rapa = 0; });
  Rig(4, 7, 4);
  Rig(3, 5, 3);
  EXPECT_THAT(Ordeal(Need::Meal), ElementsAre(11, 11, 12, 12, 13));
  EXPECT_THAT(Ordeal(Need::Drink), ElementsAre(14, 14, 15, 16));

  // Once the colony has complained, thirst goes on in silence, and hunger stands still at its second day.
  state().mesajFoameBagat = state().mesajSeteBagat = true;
  EXPECT_THAT(Ordeal(Need::Drink), ElementsAre(0, 0, 0, 16));
  float days = 2;
  // Called directly, because Ordeal would repeat a Settled day that never advances without end.
  EXPECT_EQ(MeetNeed(manager(), Need::Meal, days), NeedOutcome::Settled);
  EXPECT_EQ(days, 2);
}

TEST_F(NeedsTest, AColonyWithoutWaterDiesOutOnTheFourthDayAndLeavesNoBodies) {
  EmptyColony([](ColonyState& colony) {
    colony.Rapa = 0;
    colony.nrOameniCuCasa = 4;
  });
  for (int i = 0; i < 4; ++i) Colonist();
  Rig(3, 5, 3);
  game.engine().timeScale = kFastSpeed;
  // Matches the four entries that Ordeal gives for thirst: three days survived, then death.
  game.Wait(3 * kDaySeconds);
  EXPECT_GT(state().nrOameni, 0);
  game.Wait(kDaySeconds - 100);
  EXPECT_EQ(state().nrOameni, 0);
  EXPECT_EQ(Count("tag:Om"), 0);
  EXPECT_EQ(state().nrOameniMorti, 0);
}

}  // namespace
}  // namespace dustwell
