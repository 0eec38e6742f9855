#pragma once

#include "scenes/colony/colony_scene.h"

namespace dustwell {

/// The window of research and laws, and its button. It comes after the construction menu, whose buttons it marks.
void AddResearchWindow(ColonyScene& colony);

}  // namespace dustwell
