#pragma once

#include "scenes/colony/colony_scene.h"

namespace dustwell {

/// The panel of ways to earn energy, everything that it opens, and its button. It may open over any menu, and so
/// leaves the menu lock alone.
void AddEnergyPanel(ColonyScene& colony);

}  // namespace dustwell
