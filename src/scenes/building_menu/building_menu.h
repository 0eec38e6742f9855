#pragma once

#include "scenes/colony/colony_scene.h"

namespace dustwell {

/// The building menu, and what it needs on the map: taps and markers on the buildings, and the demolition sites.
void AddBuildingMenu(ColonyScene& colony);

}  // namespace dustwell
