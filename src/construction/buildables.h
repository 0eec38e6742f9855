#pragma once

#include "core/building_types.h"

namespace dustwell {

/// What a new graveyard adds to the colony's happiness.
inline constexpr float kGraveyardHappiness = 5;

/// The market and the lookout post have records of their own instead.
constexpr bool TakesBuildingSlot(BuildingType type) {
  return type != BuildingType::Market && type != BuildingType::LookoutPost;
}

}  // namespace dustwell
