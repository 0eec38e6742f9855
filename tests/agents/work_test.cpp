/*
 * Follows colonists through their day: what a tick of work makes, when jobs and beds are taken,
 * and when they are given back. The recipe table calls Produce directly, some tests tick single
 * colonists at chosen seconds, and others let the game run. They share the colony's counters for
 * each slot, where NumarAngajatiLocatari counts the places taken, by workers and sleepers alike.
 * Ticks depend on their order, because each one sees the places that earlier ones have taken.
 */
#include "agents/recipes.h"
#include "agents_fixture.h"
#include "core/building_slots.h"
#include "core/deposits.h"

namespace dustwell {
namespace {

using enum BuildingType;
using enum Resource;
using WorkTest = AgentsTest;

TEST_F(WorkTest, EachRecipeMakesItsPortionOrSaysWhyNot) {
  // The amounts sit just at or beyond the limits. Cooking turns 0.3 raw food into 0.6 meals but
  // wants 0.6 in stock, so 0.59 is refused, and toolmaking uses 5 metal but refuses a stock of
  // exactly 5. In the last two rows both room and materials are lacking: recipe 31 complains of
  // the storage, recipe 33 of the materials.
  const struct {
    float activity;
    Cost before, after;
    Message complaint{};
    bool full = false;
  } cases[] = {
      {21, {}, {{Wood, 0.6f}}},
      {22, {}, {{RawFood, 0.3f}}},
      {23, {}, {{Metal, 0.6f}}},
      {24, {}, {{Sand, 0.6f}}},
      {4, {}, {{Metal, 0.3f}}},
      {5, {}, {{Wood, 0.3f}}},
      {11, {}, {}},
      {31, {{RawFood, 0.6f}}, {{RawFood, 0.3f}, {Meals, 0.6f}}},
      {31, {{RawFood, 0.59f}}, {{RawFood, 0.59f}}, Message::NoRawFood},
      {32, {{Metal, 5.1f}, {Wood, 3.1f}}, {{Metal, 0.1f}, {Wood, 0.1f}, {Tools, 1}}},
      {32, {{Metal, 5}, {Wood, 9}}, {{Metal, 5}, {Wood, 9}}, Message::NoToolMaterials},
      {33, {{Tools, 2}, {Wood, 4}, {Sand, 2}}, {{Tools, 1}, {Wood, 1}, {Sand, 1}, {Planks, 1}}},
      {40, {{Tools, 5.5f}, {Planks, 5.5f}, {Metal, 7.7f}}, {{Tools, 5}, {Planks, 5}, {Metal, 7}, {Weapons, 0.2f}}},
      {40, {{Tools, 5}, {Planks, 9}, {Metal, 9}}, {{Tools, 5}, {Planks, 9}, {Metal, 9}}, Message::NoWeaponMaterials},
      {21, {}, {}, Message::StorageFull, true},
      {31, {}, {}, Message::StorageFull, true},
      {33, {}, {}, Message::NoPlankMaterials, true},
  };
  EmptyColony();
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    // Replacing the whole state clears the stocks and the message of the case before. At 99.9 of
    // 100 there is still room for a full portion of 0.6, so the limit looks at what is stored
    // already, not at the sum afterwards.
    state() = {.spatiuDepozit = 100, .totalResurse = c.full ? 100 : 99.9f};
    Receive(state(), c.before);
    Produce(manager(), c.activity);
    EXPECT_EQ(state().mesajeInJoc, CodeOf(c.complaint));
    // Taking away the expected stocks must leave zero everywhere, which also catches a resource
    // that the table doesn't name. The tolerance covers float rounding.
    Pay(state(), c.after);
    for (const ResourceInfo& resource : kResources) EXPECT_NEAR(state().*resource.stock, 0, 1e-5) << resource.slug;
  }
}

TEST_F(WorkTest, HiredWorkersProduceOnEveryTickOfTheShiftAndWearTheirDeposit) {
  EmptyColony([](ColonyState& colony) {
    PutWorkplace(colony, 1, SandPit, {4, -3}, 2);
    colony.deposits[2].hired = 1;
  });
  // These two give the tick times used below: the first at 16, then one every 12 seconds.
  Rig(16, 17, 16);
  Rig(12, 13, 12);
  for (int i = 0; i < 4; ++i) Colonist();
  const ColonyState before = state();

  game.Wait(100);
  // Of the four colonists two work in the pit and one at the deposit, which leaves one without a
  // job.
  EXPECT_EQ(state().NumarAngajatiLocatari[1], 2);
  EXPECT_EQ(state().deposits[2].present, 1);
  EXPECT_EQ(game.FindObject("tag:Om").position, (Vec2{4, -3}));

  game.Wait(500);
  constexpr float kTicks = 25;  // At seconds 16, 28 ... 304, which ends the shift of ten hours.
  // The tick that takes the job produces as well, so 16 + 24 * 12 = 304 makes 25 ticks. That is 2
  // * 25 * 0.6 = 30 sand and 25 * 0.3 = 7.5 metal. Sand is compared with zero rather than with the
  // stock before, so the colony has to start without any.
  EXPECT_NEAR(state().Rnisip, 2 * kTicks * 0.6f, 0.01);
  EXPECT_NEAR(state().Rfier - before.Rfier, kTicks * 0.3f, 0.01);
  EXPECT_EQ(state().NumarAngajatiLocatari[1], 0);
  EXPECT_EQ(state().deposits[2].present, 0);
  EXPECT_EQ(state().deposits[2].amount, before.deposits[2].amount - 5);
}

TEST_F(WorkTest, JobsAreTakenFromLateNightUntilAnHourBeforeTheShiftEnds) {
  // An hour lasts 30 seconds: ten hours end at 300, and hiring stops at 270. It opens again
  // between 695 and 701, but with a shift of no hours nobody is taken.
  const struct {
    float hours, second;
    bool takes;
  } cases[] = {{10, 0, true}, {10, 269, true}, {10, 270, false}, {10, 695, false}, {10, 701, true}, {0, 701, false}};
  EmptyColony();
  for (const auto& c : cases) {
    om& colonist = Colonist();
    // Adds a vacancy for each new colonist, so that a refusal comes from the hour and not from
    // places filled by earlier cases.
    state().deposits[1].hired += 1;
    state().oreMunca = c.hours;
    TickAt(colonist, c.second);
    EXPECT_EQ(colonist.spreMunca(), c.takes) << c.hours << " hours, second " << c.second;
  }
}

TEST_F(WorkTest, GatherersGoOnFromTheirOutpost) {
  EmptyColony([](ColonyState& colony) {
    PutWorkplace(colony, 1, WoodOutpost, {-6, 2}, 1);
    PutWorkplace(colony, 2, FoodOutpost, {-3, -3}, 1);
    PutWorkplace(colony, 3, MetalOutpost, {-4, -6}, 1);
  });
  const om& woodcutter = Colonist();
  const om& forager = Colonist();
  const om& stranded = Colonist();
  // Ticked in one pass, so that the first colonist gets slot 1, the second slot 2 and the third
  // slot 3. The expectations below rest on this order.
  for (Object* colonist : game.scene().FindAllWithTag(tags::kColonist)) TickAt(*colonist->Get<om>(), 1);
  game.Wait(60);
  EXPECT_EQ(woodcutter.directieMers(), kDeposits[8].walkPoint);
  EXPECT_EQ(forager.directieMers(), state().punctIesitHarta);
  EXPECT_EQ(stranded.directieMers(), (Vec2{-4, -6}));
  EXPECT_TRUE(state().aBagatMesajFier);
  EXPECT_FALSE(state().mesajDistantaLemne);
}

TEST_F(WorkTest, ASlotThatIsNoWorkplaceDoesNotEndTheSearch) {
  EmptyColony([](ColonyState& colony) {
    PutBuilding(colony, 2, House1, {-3, 3});
    PutWorkplace(colony, 50, Canteen, {4, -3}, 1);
  });
  // The search has to get past a negative count in slot 1, a house in slot 2 and the empty slots
  // after it to reach slot 50.
  state().NumarAngajatiLocatari[1] = -1;
  TickAt(Colonist(), 10);
  EXPECT_EQ(state().NumarAngajatiLocatari[2], 0);
  EXPECT_EQ(state().NumarAngajatiLocatari[50], 1);
}

TEST_F(WorkTest, AJobOrBedInAFreedSlotGivesNothingBack) {
  EmptyColony([](ColonyState& colony) {
    PutWorkplace(colony, 1, Canteen, {4, -3}, 1);
    PutBuilding(colony, 2, House1, {-3, 3});
  });
  om& cook = Colonist();
  om& sleeper = Colonist();
  TickAt(cook, 10);
  // The storm sends the sleeper to bed in daytime, while the cook isn't ticked and keeps the job.
  state().eFurtuna = true;
  TickAt(sleeper, 10);
  state().eFurtuna = false;
  ASSERT_EQ(state().NumarAngajatiLocatari[1] + state().NumarAngajatiLocatari[2], 2);

  // The same slot numbers now hold new buildings in which neither colonist has a place.
  for (const int slot : {1, 2}) {
    FreeBuildingSlot(state(), slot);
    PutBuilding(state(), slot, SandPit, {});
  }
  state().deposits[1].hired = 1;
  TickAt(sleeper, 20);
  TickAt(cook, 310);
  // Both must really have left their old places, or the zero counts below would prove nothing. The
  // sleeper leaves by taking the deposit job, the cook because 310 is past the end of the shift at
  // 300.
  ASSERT_TRUE(sleeper.spreMunca() && !cook.spreMunca());
  for (const int slot : {1, 2}) {
    EXPECT_EQ(state().NumarAngajatiLocatari[slot], 0);
    EXPECT_EQ(state().NumarAngajatiNecesari[slot], 0);
  }
}

TEST_F(WorkTest, AStormEndsTheShiftButNotTheWalkAndSpareBedsDoNotSpoilTheNextJob) {
  EmptyColony([](ColonyState& colony) {
    PutBuilding(colony, 1, House1, {-3, 3});
    PutBuilding(colony, 2, House1, {-5, 3});
    PutWorkplace(colony, 3, SandPit, {4, -3}, 1);
  });
  // With a single free bed in the first house, the next bed has to come from the second.
  state().NumarAngajatiNecesari[1] = 1;
  om& colonist = Colonist();
  TickAt(colonist, 10);

  state().eFurtuna = true;
  for (const float second : {22.0f, 34.0f, 46.0f}) TickAt(colonist, second);
  EXPECT_EQ(state().NumarAngajatiLocatari[3], 0);
  EXPECT_EQ(colonist.directieMers(), (Vec2{4, -3}));
  // One colonist now holds a bed in each house, which is the situation that the rest of the test
  // needs.
  ASSERT_EQ(state().NumarAngajatiLocatari[1], 1);
  ASSERT_EQ(state().NumarAngajatiLocatari[2], 1);

  state().eFurtuna = false;
  state().Rnisip = 0;
  // Each of these ticks yields a portion, even the one at 310 that ends the shift, so the sand
  // comes to 3 * 0.6 = 1.8.
  for (const float second : {58.0f, 70.0f, 310.0f}) TickAt(colonist, second);
  EXPECT_NEAR(state().Rnisip, 3 * 0.6f, 1e-5);
  EXPECT_FALSE(colonist.spreMunca());
  for (const int slot : {1, 2, 3}) EXPECT_EQ(state().NumarAngajatiLocatari[slot], 0);
}

TEST_F(WorkTest, AtNightPeopleCarryTorchesAndFillTheFreeBeds) {
  EmptyColony([](ColonyState& colony) {
    PutBuilding(colony, 4, House1, {-3, 3});
    colony.inumaraSecunde = 360;
  });
  Rig(1, 4, 2);
  for (int i = 0; i < 8; ++i) Colonist();
  game.Wait(300);
  const auto atHome = [](const Object* colonist) { return colonist->position == Vec2{-3, 3}; };
  // Started at second 360, the day is now at 660. The house has two beds, yet all eight colonists
  // carry a torch, sleepers included.
  EXPECT_EQ(std::ranges::count_if(game.scene().FindAllWithTag(tags::kColonist), atHome), 2);
  EXPECT_EQ(state().NumarAngajatiNecesari[4], 0);
  EXPECT_EQ(Count("name:faclieOm"), 8);
  // Second 705, just after the time at which hiring opens again.
  game.Wait(45);
  EXPECT_EQ(Count("name:faclieOm"), 0);
}

TEST_F(WorkTest, ABuilderTakesTwoOffTheQuotaAndBuildsTheSiteUnaided) {
  EmptyColony([](ColonyState& colony) { RecordUnfinishedBuilding(colony, House1, {-3, -3}); });
  om& builder = Colonist();
  om& bystander = Colonist();
  state().numarConstructori = 2;
  // The order matters: the builder uses up the quota of 2, so the bystander finds 0.
  TickAt(builder, 10);
  TickAt(bystander, 10);
  EXPECT_EQ(state().numarConstructori, 0);
  EXPECT_TRUE(builder.construieste());
  EXPECT_FALSE(bystander.construieste());
  EXPECT_TRUE(game.WaitUntil([&] { return state().NumeCladire[1] == CodeOf(House1); }, 540));
}

}  // namespace
}  // namespace dustwell
