#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/resources.h"

namespace dustwell {

/// The values are the codes that building slots and the save file hold.
enum class BuildingType {
  House1 = 11,
  House2 = 12,
  House3 = 13,
  Graveyard = 14,
  Market = 15,
  LookoutPost = 16,
  Storage = 20,
  WoodOutpost = 21,
  FoodOutpost = 22,
  MetalOutpost = 23,
  SandPit = 24,
  Canteen = 31,
  Toolsmaker = 32,
  Carpentry = 33,
  Greenhouse = 34,
  WeaponsWorkshop = 40,
  DefenseTower = 41,
  Tent = 99,  ///< Stands from the start: never built, never in a slot.
};

inline constexpr std::size_t kBuildingTypeCount = 18;

/// What every subsystem agrees on about a type of building.
struct BuildingInfo {
  BuildingType type;
  std::string_view slug;    ///< Names its art and its texts.
  std::string_view prefix;  ///< Of the finished building's name.
  bool numbered = true;     ///< That name ends in the slot number.
  std::string_view tag;     ///< Of the finished building.
  bool workplace = false;
  float beds = 0;                         ///< That colonists come to sleep in.
  float housing = 0;                      ///< What it adds to the housing capacity.
  bool ColonyState::*research = nullptr;  ///< What unlocks it; null when nothing has to.
  Cost cost;
  Threshold threshold = Threshold::AboveCostLessOne;
};

/// All types, in the order of their codes. The tent is last.
std::span<const BuildingInfo, kBuildingTypeCount> BuildingTypes();
/// The type's place in that list.
std::size_t IndexOf(BuildingType type);
const BuildingInfo& InfoOf(BuildingType type);

constexpr float CodeOf(BuildingType type) { return static_cast<float>(type); }
/// The type with that code. Null for 0, a free slot, and for any other code that names none.
const BuildingInfo* FindBuilding(float code);
bool IsWorkplace(float code);

/// What the finished building in that slot is called, before the clone suffix: "Cantina7", "Cimitir".
std::string InstanceName(BuildingType type, int slot);

struct BuildingInstance {
  BuildingType type;
  int slot;

  friend bool operator==(BuildingInstance, BuildingInstance) = default;
};

/// Reads the name of a numbered building, without the clone suffix: exactly a prefix and a slot number.
std::optional<BuildingInstance> ParseInstanceName(std::string_view name);

}  // namespace dustwell
