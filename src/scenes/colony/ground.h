#pragma once

#include "scenes/colony/colony_scene.h"

namespace dustwell {

/// The desert: dunes, tracks, rocks and plants. It is the same for every colony, and nothing in it obstructs.
void AddGround(ColonyScene& colony);

}  // namespace dustwell
