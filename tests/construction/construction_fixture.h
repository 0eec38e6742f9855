#pragma once

#include "construction/buildables.h"
#include "core/site_progress.h"
#include "core/tags.h"
#include "support/game_fixture.h"

namespace dustwell {

/// A colony with everything researched, plenty in stock and nobody in it, so that only the test moves anything.
class ConstructionTest : public GameTest {
 protected:
  static constexpr float kPlenty = 2000;
  static constexpr Vec2 kFreeSpot{-3, -3};

  void RichColony(const std::function<void(ColonyState&)>& change = [](ColonyState&) {}) {
    PreparedColony([&](ColonyState& colony) {
      colony.nrOameni = 0;
      for (const ResourceInfo& resource : kResources) colony.*resource.stock = kPlenty;
      for (const BuildingInfo& info : BuildingTypes()) {
        if (info.research) colony.*info.research = true;
      }
      change(colony);
    });
  }

  static const Buildable& ItemOf(BuildingType type) { return *std::ranges::find(Buildables(), type, &Buildable::type); }

  /// Picks the type from the menu, which puts its placement object on the map.
  void Pick(BuildingType type) {
    constexpr std::string_view kTabs[] = {"RefreshOameni", "RefreshAdunareResurse", "RefreshProductie",
                                          "RefreshAparare"};
    game.Press("OpenConstructionMenu");
    game.Press(kTabs[static_cast<int>(ItemOf(type).category)]);
    game.Press(ItemOf(type).place);
  }

  /// Picks the type and drags it to the spot.
  void Place(BuildingType type, Vec2 spot = kFreeSpot) {
    Pick(type);
    game.Drag(game.FindObject("tag:build"), spot);
  }

  void Build(BuildingType type, Vec2 spot = kFreeSpot) {
    Place(type, spot);
    game.Press(ItemOf(type).confirm);
  }

  /// Of the oldest site.
  SiteProgress& Progress() { return *game.FindObject("tag:InConstructie").FindChild("Progress")->Get<SiteProgress>(); }

  /// Leaves no work at the oldest site.
  void FinishWork() {
    Progress().Advance(Progress().remaining() + kStepSeconds);
    game.Steps(1);
  }

  std::vector<float> Stocks() {
    std::vector<float> stocks;
    for (const ResourceInfo& resource : kResources) stocks.push_back(state().*resource.stock);
    return stocks;
  }
};

}  // namespace dustwell
