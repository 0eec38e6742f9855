#pragma once

#include "facilities/research.h"
#include "scenes/colony/colony_scene.h"

namespace dustwell {

/// Has each technology tint the buttons that lead to its building, and each of those lose the tint when it is pressed.
void ConnectNewItemMarks(const ColonyScene& colony, CercetareAfiseaza& research);

}  // namespace dustwell
