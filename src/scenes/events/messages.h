#pragma once

#include "scenes/colony/colony_scene.h"

namespace dustwell {

/// The message window, and the bubbles that open it.
void AddMessages(ColonyScene& colony);

}  // namespace dustwell
