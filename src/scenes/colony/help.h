#pragma once

#include "scenes/colony/colony_scene.h"

namespace dustwell {

/// The start tutorial, and the cards that explain things as they first come up. All of them start hidden.
void AddHelp(ColonyScene& colony);

}  // namespace dustwell
