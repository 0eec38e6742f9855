#pragma once

#include <span>
#include <string_view>

#include "building_menu/demolition_rules.h"
#include "core/building_types.h"
#include "core/sounds.h"

namespace dustwell {

// What the menu's services cost and give.
inline constexpr Cost kCoolingPrice{{Resource::Wood, 5}, {Resource::Metal, 30}};
inline constexpr float kUpgradePlanks = 10;
inline constexpr float kUpgradeMeals = 5;
inline constexpr Cost kUpgradePrice{{Resource::Planks, kUpgradePlanks}, {Resource::Meals, kUpgradeMeals}};
inline constexpr Cost kExtensionPrice{{Resource::Planks, 10}, {Resource::Tools, 10}, {Resource::Metal, 10}};
inline constexpr float kExtensionCapacity = 50;
inline constexpr Cost kRecyclingRefund{{Resource::Wood, 15}, {Resource::Metal, 5}};

/// Unlike the other services, a repair may not use up a stock.
inline constexpr Threshold kRepairThreshold = Threshold::AboveCost;

// The values of `SistemRacireCladire`.
inline constexpr float kNoCooling = 0;
inline constexpr float kCoolingOff = 1;
inline constexpr float kCoolingOn = 2;

enum class Cooling {
  None,
  Unlisted,  ///< The building can have it, but its panel doesn't offer it.
  Offered,
};

/// What the building menu shows and does for one type of building. Workers and beds follow from its `BuildingInfo`.
struct BuildingPanel {
  BuildingType type;
  std::string_view name;
  Sound sound;  ///< Plays as it opens.
  bool showsStock = false;
  Cooling cooling = Cooling::None;
  Cost fullRepair;         ///< At condition 0. Empty for a building whose condition doesn't matter.
  bool marksWear = false;  ///< A marker on the map asks for the repair.
  const DemolitionRules* demolition = nullptr;  ///< Null for a building that can't be recycled.

  constexpr bool repairable() const { return !fullRepair.empty(); }
  constexpr bool recyclable() const { return demolition != nullptr; }
};

std::span<const BuildingPanel> BuildingPanels();
/// Null for the types that have a menu of their own, or none.
const BuildingPanel* FindPanel(BuildingType type);
/// The panel for a building of that name, without the clone suffix, or null.
const BuildingPanel* FindPanel(std::string_view instanceName);

Cost BurialPrice(float bodies);

}  // namespace dustwell
