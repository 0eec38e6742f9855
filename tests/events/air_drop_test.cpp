/*
 * Follows air-dropped crates from their fall to the reward for tapping them. Land() drops a crate
 * and waits until it has been replaced by a landed one, which the reward test then taps.
 */
#include "events/events_fixture.h"

namespace dustwell {
namespace {

class AirDropTest : public EventsTest {
 protected:
  /// Drops a crate, and returns what it leaves on the ground.
  Object& Land(float x) {
    // The reference turns null when the falling crate is destroyed, and that is how the landing is
    // noticed.
    const Ref<Object> falling = &game.scene().Instantiate(manager().templates.obiect_drop, {x, 17});
    game.WaitUntil([&] { return !falling; }, 15);
    return game.FindObject("obiect_drop_fum(Clone)");
  }
};

TEST_F(AirDropTest, ACrateFallsAsFarInAFrameAtEitherSpeed) {
  const Object& crate = game.scene().Instantiate(manager().templates.obiect_drop, {4, 17});
  game.Steps(10);
  const float fallen = 17 - crate.position.y;
  EXPECT_GT(fallen, 0);
  manager().VitezaX5();
  game.Steps(10);
  // Ten frames at each speed cover the same distance, so the total is twice `fallen`. A fall
  // scaled by five would come to six times.
  EXPECT_NEAR(crate.position.y, 17 - 2 * fallen, 0.001f);
}

TEST_F(AirDropTest, EachCrateGivesOneRewardEvenWithAMenuOpenAndStorageFull) {
  constexpr Amount kRewards[] = {{Resource::Water, 15},
                                 {Resource::Meals, 10},
                                 {Resource::RawFood, 10},
                                 {Resource::Weapons, 3},
                                 {Resource::Energy, 3}};
  Populate(0);
  // The open menu and the storage of size 0 must not hold back the reward.
  state().esteDeschisMeniu = true;
  state().spatiuDepozit = 0;
  for (int reward = 0; const auto& [resource, quantity] : kRewards) {
    Object& crate = Land(-12);
    EXPECT_EQ(crate.position.x, -12);
    EXPECT_LE(std::abs(crate.position.y), 8);

    const float before = Stock(state(), resource);
    state().timpDelay = 3;  // Keeps the message in the mailbox.
    Rig(0, 4, reward);
    game.Tap(crate);
    EXPECT_EQ(Stock(state(), resource), before + quantity);
    // The messages follow the order of the rolls: 33 for water up to 37 for energy.
    EXPECT_EQ(state().mesajeInJoc, 33 + reward++);
    EXPECT_EQ(Count("name:obiect_drop_fum(Clone)"), 0);
  }
}

}  // namespace
}  // namespace dustwell
