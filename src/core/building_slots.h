#pragma once

#include <optional>
#include <string>

#include "core/building_types.h"

namespace dustwell {

/// The condition of a new or repaired building.
inline constexpr float kFullCondition = 100;
/// A repair is offered below this condition.
inline constexpr float kRepairCondition = 80;
/// Most workers that a workplace or a deposit hires.
inline constexpr float kMaxWorkers = 3;
/// In `UpgradeCladire`: the slot's house is to become a level-2 house.
inline constexpr float kUpgradeOrder = CodeOf(BuildingType::House2);

/// The worn share of the full repair, in whole units. Below condition 0 it keeps rising.
Cost RepairPrice(const Cost& fullRepair, float condition);
/// A condition as every panel writes it: "79%". Wear may take it below 0, which shows as "0%", as its bar does.
std::string ConditionFigure(float condition);

/// The first slot with neither a building nor a waiting upgrade order, which still needs the slot's position.
std::optional<int> FirstFreeBuildingSlot(const ColonyState& state);
/// The first slot in which an upgrade order waits.
std::optional<int> FirstUpgradeOrder(const ColonyState& state);
/// Empties the slot of its building, and voids the jobs and beds claimed there. Its position stays.
void FreeBuildingSlot(ColonyState& state, int slot);

std::optional<int> FirstFreeUnfinishedSlot(const ColonyState& state);
/// Notes a construction site so that a load brings it back. Gives its slot, or nothing when all are taken.
std::optional<int> RecordUnfinishedBuilding(ColonyState& state, BuildingType type, Vec2 position);

}  // namespace dustwell
