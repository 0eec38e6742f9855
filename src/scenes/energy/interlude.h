#pragma once

#include "platform/services/advertising.h"
#include "scenes/colony/colony_scene.h"

namespace dustwell {

/// The game's own rewarded video, a caravan at sunrise, and the service that shows it.
Advertising& AddInterlude(ColonyScene& colony);

}  // namespace dustwell
