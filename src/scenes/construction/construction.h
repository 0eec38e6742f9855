#pragma once

#include "scenes/colony/colony_scene.h"

namespace dustwell {

/// The construction menu, the placing of a building, and the sites on which buildings go up.
void AddConstruction(ColonyScene& colony);

}  // namespace dustwell
