#pragma once

#include "scenes/colony/colony_scene.h"

namespace dustwell {

/// What stands on the map before the colony does: the well, the deposits, the lamps and the pumpkin.
void AddLandmarks(ColonyScene& colony);

/// Places the resources tent, once its template is complete.
void PitchTent(ColonyScene& colony);

}  // namespace dustwell
