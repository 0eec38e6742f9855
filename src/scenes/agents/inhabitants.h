#pragma once

#include "scenes/colony/colony_scene.h"

namespace dustwell {

/// Fills in the templates of all who walk the map, colonists, dogs, raiders and monsters, and arms the towers.
/// Construction must have been added.
void AddInhabitants(ColonyScene& colony);

}  // namespace dustwell
