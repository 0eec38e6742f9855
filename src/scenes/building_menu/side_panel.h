#pragma once

#include "building_menu/building_menu.h"
#include "platform/ui/node.h"

namespace dustwell {

/// The building menu's window, which leaves the stocks and most of the map in view. Building it binds `menu.widgets`.
Node BuildingSidePanel(CanvasMeniuCladire& menu, const ColonyState& colony);

}  // namespace dustwell
