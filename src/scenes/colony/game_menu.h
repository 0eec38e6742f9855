#pragma once

#include "scenes/colony/colony_scene.h"

namespace dustwell {

/// The menu button, and its window with the volume and the way back to the main menu.
void AddGameMenu(ColonyScene& colony);

}  // namespace dustwell
