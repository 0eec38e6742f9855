/*
 * Follows construction sites from the confirmed order to the finished building. EveryTypeTest
 * takes each row of kOutcomes through payment, building and two reloads, with a builder standing
 * at the site and the clock sped up. The SiteTest cases look at single rules instead: working
 * hours, stage pictures and the choice of a building slot. They often push SiteProgress forward
 * directly, which replaces both the builder and the waiting.
 */
#include "construction/construction_fixture.h"
#include "core/building_slots.h"
#include "scenes/colony/layers.h"

namespace dustwell {
namespace {

using enum BuildingType;

/// What the colony gains by a finished building.
struct Outcome {
  BuildingType type;
  std::string_view name;
  // Expected in NumarAngajatiNecesari of the new building's slot; House3 has 0 there although it
  // houses 6.
  float beds = 0;
  // Expected in nrOameniCuCasa, the total for the colony.
  float housing = 0;
  float storage = 0;
  // Expected numarConstructori once the building stands. Most rows keep the default of 3.
  float builders = 3;
};

// GoogleTest finds this by its name and prints the slug for a failing row instead of raw bytes.
void PrintTo(const Outcome& outcome, std::ostream* out) { *out << InfoOf(outcome.type).slug; }

constexpr Outcome kOutcomes[] = {
    {House1, "Casa1_1", 2, 2},
    {House2, "Casa12_1", 4, 4},
    {House3, "Casa13_1", 0, 6},
    {Graveyard, "Cimitir"},
    {Market, "Marketplace"},
    {.type = LookoutPost, .name = "LookoutPost", .builders = 2},
    {.type = Storage, .name = "Depozit1", .storage = 100},
    {WoodOutpost, "BaracaLemne1"},
    {FoodOutpost, "BaracaMancare1"},
    {MetalOutpost, "BaracaFier1"},
    {SandPit, "GroapaNisip1"},
    {.type = Canteen, .name = "Cantina1", .storage = 50},
    {Toolsmaker, "Atelier1"},
    {Carpentry, "Tamplarie1"},
    {.type = Greenhouse, .name = "Greenhouse1", .builders = 2},
    {WeaponsWorkshop, "WeaponsWorkshop1"},
    {.type = DefenseTower, .name = "DefenceTower1", .builders = 2},
};

class SiteTest : public ConstructionTest {
 protected:
  /// A colonist's body that stays where it is put.
  Object& SendBuilder(Vec2 spot = kFreeSpot) {
    Object& builder = game.scene().Create("Builder", spot);
    builder.SetTag(tags::kColonist);
    // A site needs a colonist's body near it to begin work, so the tag and collider are all that
    // this stand-alone object gets.
    builder.Add<Collider>(ColliderDef{.layer = layers::kColonist, .radius = 0.1f});
    game.Steps(1);
    return builder;
  }

  /// How many frames' worth of work the site does in six seconds from that second of the day.
  float TicksWorkedFrom(float second) {
    state().inumaraSecunde = second;
    const float before = Progress().remaining();
    // The extra 0.02 leaves room for work that falls due right at the end of the six seconds.
    game.Wait(6.02f);
    // Rounding removes the float error of the subtraction, so that callers can compare whole
    // ticks.
    return std::round((before - Progress().remaining()) / kStepSeconds);
  }

  bool StandsOnTheSpot(std::string_view tag) {
    const Object* nearest = game.scene().FindNearestWithTag(tag, kFreeSpot);
    return nearest && Distance(nearest->position, kFreeSpot) < 0.01f;
  }
};

class EveryTypeTest : public SiteTest, public testing::WithParamInterface<Outcome> {};

TEST_P(EveryTypeTest, IsPaidForBuiltAndKeptThroughRestarts) {
  const Outcome& outcome = GetParam();
  const BuildingInfo& info = InfoOf(outcome.type);
  RichColony();
  const ColonyState before = state();
  Build(outcome.type);
  // A graveyard stands as soon as it is confirmed, so it has no site to reload or to wait for.
  if (outcome.type != Graveyard) {
    // Reloading before any work is done shows that the unfinished site itself is saved.
    Reload();
    ASSERT_EQ(Count("name:1(Clone)"), 1);
    SendBuilder();
    game.engine().timeScale = kFastSpeed;
    ASSERT_TRUE(game.WaitUntil([&] { return Count("tag:InConstructie") == 0; }, 45));
  }
  EXPECT_EQ(game.scene().FindAll(std::string(outcome.name) + "(Clone)").size(), 1);
  EXPECT_EQ(state().NumarAngajatiNecesari[1], outcome.beds);
  EXPECT_EQ(state().numarConstructori, outcome.builders);

  // The second reload shows that the finished building is rebuilt from the saved state, at its own
  // spot.
  Reload();
  EXPECT_TRUE(StandsOnTheSpot(info.tag));
  EXPECT_EQ(Count("tag:InConstructie"), 0);
  for (const auto& [resource, price] : info.cost) EXPECT_EQ(Stock(state(), resource), kPlenty - price);
  // Types that take no building slot must leave slot 1 empty; flags and counters checked below
  // record them.
  EXPECT_EQ(state().NumeCladire[1], TakesBuildingSlot(outcome.type) ? CodeOf(outcome.type) : 0);
  EXPECT_EQ(state().nrOameniCuCasa, outcome.housing);
  EXPECT_EQ(state().spatiuDepozit, before.spatiuDepozit + outcome.storage);
  EXPECT_EQ(state().Rfericire, before.Rfericire + (outcome.type == Graveyard ? 5.0f : 0.0f));
  EXPECT_EQ(state().numarDefenseTower, CountsAsTower(outcome.type) ? 1 : 0);
  EXPECT_EQ(state().existaMarket, outcome.type == Market);
  EXPECT_EQ(state().existaLookoutPost, outcome.type == LookoutPost);
  EXPECT_EQ(state().existaCimitir, outcome.type == Graveyard);
}

INSTANTIATE_TEST_SUITE_P(Construction, EveryTypeTest, testing::ValuesIn(kOutcomes));

TEST_F(SiteTest, EveningStopsTheWorkAndEachTypeResumesInItsOwnWay) {
  struct Case {
    BuildingType type;
    bool builderStays;
    float ticksNextDay;
  };
  // On the next morning FoodOutpost stays idle even with the builder there, Storage and SandPit go
  // on with nobody near, and Canteen goes on only if the builder stayed.
  constexpr Case kCases[] = {
      {FoodOutpost, true, 0}, {Storage, false, 2}, {SandPit, false, 2}, {Canteen, true, 2}, {Canteen, false, 0}};
  RichColony();
  for (const auto& [type, builderStays, ticksNextDay] : kCases) {
    SCOPED_TRACE(InfoOf(type).slug);
    Build(type);
    EXPECT_EQ(TicksWorkedFrom(10), 0);
    Object& builder = SendBuilder();
    // The builder leaves after one step at the site, yet the work of that day still runs: two
    // ticks are expected either way.
    if (!builderStays) builder.position = {};
    // From 553 the six seconds end at about 559, still within working hours; from 560 no work is
    // done.
    EXPECT_EQ(TicksWorkedFrom(553), 2);
    EXPECT_EQ(TicksWorkedFrom(560), 0);
    EXPECT_EQ(TicksWorkedFrom(10), ticksNextDay);
    // Both go, so that the next case finds the same spot free and starts without a builder.
    builder.Destroy();
    Progress().site().Destroy();
  }
}

TEST_F(SiteTest, StagesChangeAtAHalfAndAFifthAndOnlyTheToolsmakerOutlastsZero) {
  RichColony();
  Build(House3);
  // A reference, so each check below reads the picture that the site shows at that moment.
  const Sprite& stage = Progress().site().FindChild("Stage")->Get<SpriteRenderer>()->sprite;
  const float total = Progress().remaining();
  EXPECT_EQ(stage, "buildings/site_1");
  Progress().Advance(total / 2);
  EXPECT_EQ(stage, "buildings/site_2");
  // This leaves 0.5 - 0.31 = 0.19 of the work, just under a fifth.
  Progress().Advance(total * 0.31f);
  EXPECT_EQ(stage, "buildings/site_3");

  Build(Toolsmaker, {1, -3});
  // Progress is the oldest site's: the first round brings House3 to exactly zero and finishes it,
  // the second does the same to the Toolsmaker, which stays. FinishWork goes one step further for
  // that reason.
  for (int site = 0; site < 2; ++site) {
    Progress().Advance(Progress().remaining());
    game.Steps(1);
  }
  EXPECT_EQ(state().NumeCladire[1], CodeOf(House3));
  EXPECT_EQ(Count("name:2(Clone)"), 1);
}

TEST_F(SiteTest, RecordsItsOwnPositionAndPassesOverAnUpgradeOrder) {
  RichColony();
  manager().CreateSite(House2, 3, kFreeSpot);
  // A decoy: the building must be recorded where its site stands, not where the last placement
  // was.
  state().pozitieConstructie = {7, 7};
  // Building slot 1 looks empty in NumeCladire but is held by the order, so the house goes to slot
  // 2.
  state().UpgradeCladire[1] = kUpgradeOrder;
  state().cateUpgradeCasa2 = 2;
  FinishWork();
  EXPECT_EQ(state().NumeCladire[2], CodeOf(House2));
  EXPECT_EQ(state().LocatieCladire[2], kFreeSpot);
  EXPECT_EQ(state().viataCladire[2], 100);
  EXPECT_EQ(state().cateUpgradeCasa2, 1);
}

TEST_F(SiteTest, WaitsUntilABuildingSlotIsFree) {
  RichColony();
  Build(House1);
  // No building slot is left, so the finished work has nowhere to be recorded: the site remains
  // and no housing is counted.
  state().NumeCladire.items.fill(CodeOf(Storage));
  FinishWork();
  EXPECT_EQ(state().cladireNeterminata[1], CodeOf(House1));
  EXPECT_EQ(state().nrOameniCuCasa, 0);

  // The waiting site tries again on the next step and takes the freed slot, whose number appears
  // in the object's name.
  FreeBuildingSlot(state(), 17);
  game.Steps(1);
  EXPECT_EQ(Count("name:Casa1_17(Clone)"), 1);
  EXPECT_EQ(state().cladireNeterminata[1], 0);
}

}  // namespace
}  // namespace dustwell
