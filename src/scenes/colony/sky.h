#pragma once

#include "scenes/colony/colony_scene.h"

namespace dustwell {

/// The camera, and all that lies between it and the ground: night, haze, heat and sandstorms.
void AddSky(ColonyScene& colony);

}  // namespace dustwell
