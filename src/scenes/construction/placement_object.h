#pragma once

#include "construction/placement.h"
#include "scenes/colony/colony_scene.h"

namespace dustwell {

/// Fills in the placement template of each type: a pale likeness of the building on a green or red patch of ground.
/// `offerAccept` is told on every step whether the spot is free, for Accept to take a tap only then.
void AddPlacementTemplates(ColonyScene& colony, BuildingsManager& placer, Switchable blockedNotice,
                           const std::function<void(bool)>& offerAccept);

}  // namespace dustwell
