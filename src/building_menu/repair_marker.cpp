/*
 * Compares a building's stored condition with a threshold at long intervals, and shows its marker
 * when it falls below.
 */
#include "building_menu/repair_marker.h"

#include "core/building_types.h"

namespace dustwell {
namespace {

constexpr float kMarkedCondition = 70;

}  // namespace

void UzuraIconita::Update(float dt) {
  cronometru_ += dt;
  if (cronometru_ <= kCheckSeconds) return;
  cronometru_ = 0;

  // A name that doesn't parse gives no slot, so nothing is checked.
  const std::optional<BuildingInstance> building = ParseInstanceName(WithoutCloneSuffix(object().name()));
  if (building && colony_.viataCladire[building->slot] < kMarkedCondition) RepairMarkerOf(object()).Show();
}

}  // namespace dustwell
