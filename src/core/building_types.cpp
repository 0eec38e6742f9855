/*
 * Describes every building type in one table and answers lookups by type, by stored code and by
 * object name. `InfoOf` and `FindBuilding` go through an index built from the table at compile
 * time, and `IndexOf` and `IsWorkplace` build on them. `InstanceName` and `ParseInstanceName` are
 * each other's inverse for numbered types, as long as the slot is in range. All of it is constant
 * data, so the references and pointers handed out stay valid.
 */
#include "core/building_types.h"

#include <charconv>

#include "core/tags.h"

namespace dustwell {
namespace {

using enum Resource;

// Rows stay sorted by code, because the last one sets the size of the index below. Fields left out
// keep the defaults of `BuildingInfo`: House3 adds 6 to the housing but offers no beds, and House1
// needs no research. A tag needn't identify a type, as House3, Graveyard and Tent share `kBuilt`.
constexpr std::array<BuildingInfo, kBuildingTypeCount> kBuildings{{
    {.type = BuildingType::House1,
     .slug = "house1",
     .prefix = "Casa1_",
     .tag = tags::kHouse1,
     .beds = 2,
     .housing = 2,
     .cost = {{Wood, 15}, {Metal, 20}}},
    {.type = BuildingType::House2,
     .slug = "house2",
     .prefix = "Casa12_",
     .tag = tags::kHouse2,
     .beds = 4,
     .housing = 4,
     .research = &ColonyState::cercetareCasa2,
     .cost = {{Planks, 20}, {Metal, 35}, {Tools, 15}}},
    {.type = BuildingType::House3,
     .slug = "house3",
     .prefix = "Casa13_",
     .tag = tags::kBuilt,
     .housing = 6,
     .research = &ColonyState::cercetareCasa3,
     .cost = {{Planks, 90}, {Sand, 120}, {Meals, 90}, {Tools, 100}}},
    {.type = BuildingType::Graveyard,
     .slug = "graveyard",
     .prefix = "Cimitir",
     .numbered = false,
     .tag = tags::kBuilt,
     .research = &ColonyState::cercetareCimitir,
     .cost = {{Wood, 35}}},
    {.type = BuildingType::Market,
     .slug = "market",
     .prefix = "Marketplace",
     .numbered = false,
     .tag = tags::kMarket,
     .research = &ColonyState::cercetareMarket,
     .cost = {{Planks, 40}, {Tools, 20}, {Sand, 40}}},
    {.type = BuildingType::LookoutPost,
     .slug = "lookout_post",
     .prefix = "LookoutPost",
     .numbered = false,
     .tag = tags::kLookoutPost,
     .research = &ColonyState::cercetareExplorare,
     .cost = {{Planks, 90}, {Tools, 90}, {Metal, 80}}},
    {.type = BuildingType::Storage,
     .slug = "storage",
     .prefix = "Depozit",
     .tag = tags::kStorage,
     .research = &ColonyState::cercetareDepozit,
     .cost = {{Planks, 20}, {Tools, 5}, {Metal, 20}, {Sand, 10}}},
    {.type = BuildingType::WoodOutpost,
     .slug = "wood_outpost",
     .prefix = "BaracaLemne",
     .tag = tags::kWoodOutpost,
     .workplace = true,
     .research = &ColonyState::cercetareAdLemne,
     .cost = {{Wood, 20}, {Metal, 25}}},
    {.type = BuildingType::FoodOutpost,
     .slug = "food_outpost",
     .prefix = "BaracaMancare",
     .tag = tags::kFoodOutpost,
     .workplace = true,
     .research = &ColonyState::cercetareAdMancare,
     .cost = {{Wood, 30}, {Metal, 15}}},
    {.type = BuildingType::MetalOutpost,
     .slug = "metal_outpost",
     .prefix = "BaracaFier",
     .tag = tags::kMetalOutpost,
     .workplace = true,
     .research = &ColonyState::cercetareAdFier,
     .cost = {{Wood, 30}, {Metal, 35}}},
    {.type = BuildingType::SandPit,
     .slug = "sand_pit",
     .prefix = "GroapaNisip",
     .tag = tags::kSandSource,
     .workplace = true,
     .research = &ColonyState::cercetareAdNisip,
     .cost = {{Wood, 65}, {Metal, 10}}},
    {.type = BuildingType::Canteen,
     .slug = "canteen",
     .prefix = "Cantina",
     .tag = tags::kCanteen,
     .workplace = true,
     .research = &ColonyState::cercetareCantina,
     .cost = {{Wood, 65}, {Metal, 40}, {Sand, 20}}},
    {.type = BuildingType::Toolsmaker,
     .slug = "toolsmaker",
     .prefix = "Atelier",
     .tag = tags::kToolsmaker,
     .workplace = true,
     .research = &ColonyState::cercetareUnelte,
     .cost = {{Wood, 70}, {Metal, 80}, {Sand, 40}}},
    {.type = BuildingType::Carpentry,
     .slug = "carpentry",
     .prefix = "Tamplarie",
     .tag = tags::kCarpentry,
     .workplace = true,
     .research = &ColonyState::cercetareCherestea,
     .cost = {{Wood, 100}, {Metal, 50}, {Tools, 70}}},
    {.type = BuildingType::Greenhouse,
     .slug = "greenhouse",
     .prefix = "Greenhouse",
     .tag = tags::kGreenhouse,
     .research = &ColonyState::cercetareSera,
     .cost = {{Sand, 100}, {Metal, 100}, {Tools, 100}}},
    {.type = BuildingType::WeaponsWorkshop,
     .slug = "weapons_workshop",
     .prefix = "WeaponsWorkshop",
     .tag = tags::kWeaponsWorkshop,
     .workplace = true,
     .research = &ColonyState::cercetareWeaponsWokshop,
     .cost = {{Planks, 70}, {Sand, 10}, {Tools, 90}, {Metal, 85}},
     .threshold = Threshold::AboveCost},
    {.type = BuildingType::DefenseTower,
     .slug = "defense_tower",
     .prefix = "DefenceTower",
     .tag = tags::kDefenseTower,
     .research = &ColonyState::cercetarePostMilitie,
     .cost = {{Planks, 30}, {Sand, 80}, {Tools, 70}, {Weapons, 30}},
     .threshold = Threshold::AboveCost},
    {.type = BuildingType::Tent, .slug = "tent", .prefix = "cort_depozit", .numbered = false, .tag = tags::kBuilt},
}};

// Tent's 99 at present. A higher code placed before the last row would index past the end of the
// array below, which stops compilation.
constexpr int kHighestCode = static_cast<int>(kBuildings.back().type);

/// Every colonist's search for a job or a bed looks up the code of every slot.
constexpr auto kByCode = [] {
  // The braces set all 100 entries to null, so 0 and gaps such as 17 stay null.
  std::array<const BuildingInfo*, kHighestCode + 1> byCode{};
  for (const BuildingInfo& info : kBuildings) byCode[static_cast<int>(info.type)] = &info;
  return byCode;
}();

// Accepts just the form that `std::to_string` writes, so that each slot has a single spelling:
// "7a" fails for its tail and "07" for its leading zero.
std::optional<int> ParseSlotNumber(std::string_view digits) {
  const char* end = digits.data() + digits.size();
  int slot = 0;
  const bool whole = std::from_chars(digits.data(), end, slot).ptr == end;
  // Empty text passes as `whole`, and so does a number too large for an int, but both leave `slot`
  // at 0. The test for `slot < 1` must therefore come before `digits.front()`, which needs at
  // least one character.
  if (!whole || slot < 1 || slot > kBuildingSlots || digits.front() == '0') return std::nullopt;
  return slot;
}

}  // namespace

std::span<const BuildingInfo, kBuildingTypeCount> BuildingTypes() { return kBuildings; }

// Works because `InfoOf` refers to the table's own rows, not to copies: Storage, the seventh row,
// gives 6.
std::size_t IndexOf(BuildingType type) { return &InfoOf(type) - kBuildings.data(); }

// Has no check, so the type must be one of the enumerators. A code read from a slot goes through
// `FindBuilding` instead.
const BuildingInfo& InfoOf(BuildingType type) { return *kByCode[static_cast<int>(type)]; }

const BuildingInfo* FindBuilding(float code) {
  // The bounds keep the lookup inside the index. A whole number within them can still fall in a
  // gap and give null.
  const std::optional<int> whole = WholeBetween(code, 0, kHighestCode);
  return whole ? kByCode[*whole] : nullptr;
}

bool IsWorkplace(float code) {
  const BuildingInfo* info = FindBuilding(code);
  return info && info->workplace;
}

std::string InstanceName(BuildingType type, int slot) {
  const BuildingInfo& info = InfoOf(type);
  std::string name(info.prefix);
  if (info.numbered) name += std::to_string(slot);
  return name;
}

std::optional<BuildingInstance> ParseInstanceName(std::string_view name) {
  for (const BuildingInfo& info : kBuildings) {
    // The underscore in the house prefixes keeps them apart: "Casa12_1" doesn't start with
    // "Casa1_", so it is read as House2 in slot 1. Where the prefix fits but the rest is no slot
    // number, the search goes on with the next type.
    if (!info.numbered || !name.starts_with(info.prefix)) continue;
    if (const std::optional<int> slot = ParseSlotNumber(name.substr(info.prefix.size()))) {
      return BuildingInstance{info.type, *slot};
    }
  }
  return std::nullopt;
}

}  // namespace dustwell
