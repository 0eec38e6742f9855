#pragma once

#include "scenes/colony/colony_scene.h"

namespace dustwell {

/// The crate that falls from the sky, and the one that it leaves on the ground.
void AddAirDrops(ColonyScene& colony);

}  // namespace dustwell
