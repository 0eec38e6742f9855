#pragma once

#include "scenes/colony/colony_scene.h"

namespace dustwell {

/// The energy exchange and its button. It sets `openExchange`.
void AddExchange(ColonyScene& colony);

}  // namespace dustwell
