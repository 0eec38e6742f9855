/*
 * Recycles a building through its menu and watches the site that takes its place. Work is read
 * from SiteProgress, whose remaining time falls only while a colonist stands there by day. The
 * visitors are bare objects with a tag and a collider, so the tests alone decide who is on the
 * site and for how long.
 */
#include "building_menu/menu_fixture.h"
#include "core/site_progress.h"
#include "core/tags.h"
#include "scenes/colony/buildings.h"
#include "scenes/colony/layers.h"

namespace dustwell {
namespace {

using enum BuildingType;

class DemolitionTest : public BuildingMenuTest {
 protected:
  /// Recycles a building, and gives the progress of its site.
  Ref<SiteProgress> Demolish(BuildingType type, float secondOfDay = 0) {
    ColonyWith({type}, [=](ColonyState& colony) { colony.inumaraSecunde = secondOfDay; });
    Open(type, 1);
    game.Press("AskRecycle");
    game.Press("RecicleazaCladire");
    // The reference turns empty once the site is gone, and a test below waits for just that.
    return game.FindObject("tag:InConstructie").FindChild("Progress")->Get<SiteProgress>();
  }

  /// Someone who stands on the site and has no will of their own.
  Object& Visitor(std::string_view tag = tags::kColonist) {
    Object& visitor = game.scene().Create("Visitor", PlaceOf(1));
    visitor.SetTag(tag);
    visitor.Add<Collider>(ColliderDef{.layer = layers::kColonist, .radius = 0.1f});
    game.Steps(2);
    return visitor;
  }
};

TEST_F(DemolitionTest, DoesAFramesWorkEveryThreeSecondsWhileAColonistIsThere) {
  const Ref<SiteProgress> site = Demolish(Canteen);
  const float total = site->remaining();
  Visitor(tags::kDog);
  game.Wait(10);
  EXPECT_EQ(site->remaining(), total);

  Object& colonist = Visitor();
  game.Wait(4);
  // One step is done on arrival and one three seconds later, so four seconds give two. The dog is
  // still there and adds nothing, neither now nor after the colonist leaves.
  EXPECT_NEAR(site->remaining(), total - 2 * kStepSeconds, 1e-5);
  colonist.position = {};
  game.Wait(10);
  EXPECT_NEAR(site->remaining(), total - 2 * kStepSeconds, 1e-5);

  colonist.position = PlaceOf(1);
  ASSERT_TRUE(game.WaitUntil([&] { return !site; }, 60));
  // Once the site is finished, the two builders are available again.
  Play("expect tag:InConstructie == 0\nexpect numarConstructori == 2");
}

class DemolitionLookTest : public DemolitionTest, public testing::WithParamInterface<BuildingType> {};

TEST_P(DemolitionLookTest, TheSiteShowsWhatItTakesDownSinkingAsTheWorkGoesOn) {
  const Ref<SiteProgress> site = Demolish(GetParam());
  const Object* found = site->site().FindChild("Remains");
  ASSERT_NE(found, nullptr);
  const Object& remains = *found;
  EXPECT_EQ(remains.Get<SpriteRenderer>()->sprite, PictureOf(GetParam()));
  game.Draw();
  const float standing = remains.WorldScale().y;
  // Stops at 90% so that the site still exists to be measured.
  site->Advance(site->remaining() * 0.9f);
  game.Draw();
  EXPECT_LT(remains.WorldScale().y, standing * 0.6f);
}

// Taken from the panel table, so a building made recyclable there is tested as well. Its slug
// becomes part of the test name, for which GoogleTest accepts only letters, digits and
// underscores, without duplicates.
std::vector<BuildingType> Recyclable() {
  std::vector<BuildingType> types;
  for (const BuildingPanel& panel : BuildingPanels()) {
    if (panel.recyclable()) types.push_back(panel.type);
  }
  return types;
}

INSTANTIATE_TEST_SUITE_P(Types, DemolitionLookTest, testing::ValuesIn(Recyclable()),
                         [](const auto& type) { return std::string(InfoOf(type.param).slug); });

TEST_F(DemolitionTest, AtAHouseTheColonistWaitsForTheNextTick) {
  const Ref<SiteProgress> site = Demolish(House1);
  const float total = site->remaining();
  Visitor();
  // Unlike the canteen, a house gets no step on arrival: nothing has happened at 2.5 seconds, but
  // it has by 3.5.
  game.Wait(2.5f);
  EXPECT_EQ(site->remaining(), total);
  game.Wait(1);
  EXPECT_LT(site->remaining(), total);
}

TEST_F(DemolitionTest, RestsAtNight) {
  // Ten seconds before the day ends. The first wait stays within the night, and the second runs
  // about four seconds into the new day.
  const Ref<SiteProgress> site = Demolish(Canteen, kDaySeconds - 10);
  const float total = site->remaining();
  Visitor();
  game.Wait(9);
  EXPECT_EQ(site->remaining(), total);
  game.Wait(5);
  EXPECT_LT(site->remaining(), total);
}

}  // namespace
}  // namespace dustwell
