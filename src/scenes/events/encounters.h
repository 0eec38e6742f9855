#pragma once

#include "scenes/colony/colony_scene.h"

namespace dustwell {

/// The encounter dialog, and the passers-by's camp that opens it. The enemies' templates must be complete.
void AddEncounters(ColonyScene& colony);

}  // namespace dustwell
