// A new type of building touches many tables in many folders. These tests hold them together, so that one forgotten
// row fails here rather than in play.

#include <gtest/gtest.h>

#include <algorithm>

#include "agents/recipes.h"
#include "building_menu/building_panels.h"
#include "building_menu/menu_openers.h"
#include "construction/buildables.h"
#include "construction/placement.h"
#include "construction/site_rules.h"
#include "core/tags.h"
#include "core/technologies.h"
#include "expeditions/lookout_menu.h"
#include "facilities/greenhouse.h"
#include "facilities/market_menu.h"
#include "platform/storage/assets.h"
#include "scenes/colony/buildings.h"
#include "scenes/values.h"
#include "support/game_fixture.h"

namespace dustwell {
namespace {

using enum BuildingType;

// Counts rows instead of looking for one, so a type entered twice gives 2 and fails just as a
// forgotten one gives 0. The table has to arrive as a span of const rows, since Row is not deduced
// from a vector or an array.
template <typename Row>
int RowsOf(std::span<const Row> table, BuildingType type) {
  return static_cast<int>(std::ranges::count(table, type, &Row::type));
}

TEST(BuildingChecklist, EveryTypeButTheTentIsBuildableWithSiteRulesAndABuildTime) {
  const Values values(FindAssets());
  for (const BuildingInfo& info : BuildingTypes()) {
    // The tent must have no row at all, so a row added for it fails too.
    const int expected = info.type == Tent ? 0 : 1;
    EXPECT_EQ(RowsOf(Buildables(), info.type), expected) << info.slug;
    EXPECT_EQ(RowsOf(AllSiteRules(), info.type), expected) << info.slug;
    // The graveyard is finished at once.
    const bool takesTime = expected == 1 && info.type != Graveyard;
    // Compared both ways: a workshop left at 0 fails, and so does a tent or graveyard given a time
    // above 0.
    EXPECT_EQ(values.buildTimes[IndexOf(info.type)] > 0, takesTime) << info.slug;
  }
}

TEST(BuildingChecklist, EveryTypeHasALookAndBlocksPlacement) {
  // Stops the test here on a mismatch, because the loop indexes the table by type and could read
  // past the end of a short one.
  ASSERT_EQ(BuildingLooks().size(), kBuildingTypeCount);
  for (const BuildingInfo& info : BuildingTypes()) {
    const BuildingLook& look = BuildingLooks()[IndexOf(info.type)];
    // Catches rows out of order, which the size check lets through.
    EXPECT_EQ(look.type, info.type) << info.slug;
    // A single zero side or height makes the whole product 0.
    EXPECT_GT(look.footprint.x * look.footprint.y * look.height, 0) << info.slug;
    EXPECT_TRUE(BlocksPlacement(info.tag)) << info.slug;
  }
  for (std::string_view tag : {tags::kSite, tags::kWoodDeposit, tags::kMetalDeposit}) {
    EXPECT_TRUE(BlocksPlacement(tag)) << tag;
  }
  // The opposite case, which a BlocksPlacement that said yes to every tag would fail.
  for (std::string_view tag : {tags::kColonist, tags::kEnemy, tags::kPlacement, tags::kRangeCircle}) {
    EXPECT_FALSE(BlocksPlacement(tag)) << tag;
  }
}

TEST(BuildingChecklist, EveryResearchFlagIsATechnologyAndEveryWorkplaceHasARecipe) {
  for (const BuildingInfo& info : BuildingTypes()) {
    // Types without a research flag are skipped; a flag that two technologies share counts 2 and
    // fails.
    if (info.research) {
      EXPECT_EQ(std::ranges::count(kTechnologies, info.research, &Technology::flag), 1) << info.slug;
    }
    // A recipe for a type not marked as a workplace fails as well.
    EXPECT_EQ(FindRecipe(CodeOf(info.type)) != nullptr, info.workplace) << info.slug;
  }
}

class BuildingMenus : public GameTest {};

TEST_F(BuildingMenus, EveryTypeOpensItsPanelOrAMenuOfItsOwn) {
  // The level-3 house has neither: there is nothing to do with it.
  const BuildingType kWithoutMenu[] = {House3};
  NewColony();
  for (const BuildingInfo& info : BuildingTypes()) {
    Object& building = manager().scene().Instantiate(manager().BuildingTemplate(info.type), {0, 0});
    // Each opener found adds 1, so a building with both a panel and a menu of its own gives 2 and
    // fails below.
    const int openers = (building.Get<OpenMeniuCladireCanvas>() != nullptr) +
                        (building.Get<OpenMarketMeniu>() != nullptr) + (building.Get<OpenExplorareMeniu>() != nullptr) +
                        (building.Get<OpenSeraMeniu>() != nullptr);
    EXPECT_EQ(openers, std::ranges::count(kWithoutMenu, info.type) ? 0 : 1) << info.slug;
    // The panel opener and the panel's row must come together or not at all.
    EXPECT_EQ(building.Get<OpenMeniuCladireCanvas>() != nullptr, FindPanel(info.type) != nullptr) << info.slug;
    building.Destroy();
  }
}

}  // namespace
}  // namespace dustwell
