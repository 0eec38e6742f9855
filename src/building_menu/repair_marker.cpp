#include "building_menu/repair_marker.h"

#include "core/building_types.h"

namespace dustwell {
namespace {

constexpr float kMarkedCondition = 70;

}  // namespace

void UzuraIconita::Start() {
  const std::optional<BuildingInstance> building = ParseInstanceName(WithoutCloneSuffix(object().name()));
  if (building) slot_ = building->slot;
}

void UzuraIconita::LateUpdate(float /*dt*/) {
  if (slot_ && colony_.viataCladire[*slot_] < kMarkedCondition) RepairMarkerOf(object()).Show();
}

}  // namespace dustwell
