/*
 * Keeps the colony's numbered slots for finished and unfinished buildings, and works out repair
 * prices and condition figures. Slots count from 1 and code 0 marks a free one, so each search
 * returns the lowest match.
 */
#include "core/building_slots.h"

#include <algorithm>

#include "platform/base/numbers.h"

namespace dustwell {

std::string ConditionFigure(float condition) { return FormatF0(std::max(condition, 0.0f)) + "%"; }

Cost RepairPrice(const Cost& fullRepair, float condition) {
  // At condition 50 wear is 0.5, so a resource with a full price of 5 comes to 2.5 and costs 2.
  const float wear = (kFullCondition - condition) / kFullCondition;
  Cost price;
  for (const auto& [resource, quantity] : fullRepair) price.Add({resource, RoundHalfEven(wear * quantity)});
  return price;
}

std::optional<int> FirstFreeBuildingSlot(const ColonyState& state) {
  for (int slot = 1; slot <= kBuildingSlots; ++slot) {
    if (state.NumeCladire[slot] == 0 && state.UpgradeCladire[slot] != kUpgradeOrder) return slot;
  }
  return std::nullopt;
}

std::optional<int> FirstUpgradeOrder(const ColonyState& state) {
  for (int slot = 1; slot <= kBuildingSlots; ++slot) {
    if (state.UpgradeCladire[slot] == kUpgradeOrder) return slot;
  }
  return std::nullopt;
}

void FreeBuildingSlot(ColonyState& state, int slot) {
  state.NumeCladire[slot] = 0;
  state.NumarAngajatiLocatari[slot] = 0;
  state.NumarAngajatiNecesari[slot] = 0;
  // The slot number will serve again, so the new generation tells old claims from new ones. A
  // waiting upgrade order is left untouched.
  ++state.slotGeneration[slot];
}

std::optional<int> FirstFreeUnfinishedSlot(const ColonyState& state) {
  for (int slot = 1; slot <= kUnfinishedSlots; ++slot) {
    if (state.cladireNeterminata[slot] == 0) return slot;
  }
  return std::nullopt;
}

std::optional<int> RecordUnfinishedBuilding(ColonyState& state, BuildingType type, Vec2 position) {
  // With no free slot, the state stays unchanged.
  const std::optional<int> slot = FirstFreeUnfinishedSlot(state);
  if (slot) {
    state.cladireNeterminata[*slot] = CodeOf(type);
    state.LocatiecladireNeterminata[*slot] = position;
  }
  return slot;
}

}  // namespace dustwell
