#pragma once

#include "scenes/colony/colony_scene.h"

namespace dustwell {

/// The big map with its windows, its button on the head-up display, and the lookout post's menu.
void AddExpeditions(ColonyScene& colony);

}  // namespace dustwell
