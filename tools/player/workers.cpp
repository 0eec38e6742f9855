#include <algorithm>

#include "core/building_slots.h"
#include "player/strategy.h"

namespace dustwell {
namespace {

using enum BuildingType;
using enum Resource;

constexpr int kFreeBuilders = 1;

/// A stock that the colony makes itself. Together, the ample amounts leave room in storage for water.
struct Product {
  Resource resource;
  float ample;
  BuildingType workplace;
  int deposit = 0;  ///< Where to gather it until there is such a workplace.
};

constexpr Product kProducts[] = {
    {RawFood, 120, FoodOutpost}, {Wood, 180, WoodOutpost, 8}, {Metal, 110, MetalOutpost, 2},
    {Sand, 50, SandPit},         {Meals, 300, Canteen},
};

}  // namespace

void AssignWorkers(Hands& hands) {
  const ColonyState& colony = hands.colony();
  const auto fullness = [&](const Product& product) { return Stock(colony, product.resource) / product.ample; };
  auto products = std::to_array(kProducts);
  std::ranges::stable_sort(products, {}, fullness);

  int idle = std::max(HeadCount(colony.nrOameni) - kFreeBuilders, 0);
  const auto crew = [&](bool wanted) {
    const int workers = wanted ? std::min(idle, HeadCount(kMaxWorkers)) : 0;
    idle -= workers;
    return workers;
  };
  for (const Product& product : products) {
    const bool wanted = fullness(product) < 1;
    bool hasWorkplace = false;
    for (int slot = 1; slot <= kBuildingSlots; ++slot) {
      if (colony.NumeCladire[slot] != CodeOf(product.workplace)) continue;
      hands.StaffBuilding(slot, crew(wanted));
      hasWorkplace = true;
    }
    if (product.deposit != 0) hands.StaffDeposit(product.deposit, crew(wanted && !hasWorkplace));
  }
}

}  // namespace dustwell
