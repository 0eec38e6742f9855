#pragma once

#include "construction/placement.h"
#include "scenes/colony/colony_scene.h"

namespace dustwell {

/// Fills in the placement template of each type: a pale likeness of the building on a green or red patch of ground.
void AddPlacementTemplates(ColonyScene& colony, BuildingsManager& placer, Switchable blockedNotice);

}  // namespace dustwell
