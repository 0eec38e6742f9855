#pragma once

#include "building_menu/menu_openers.h"
#include "construction/construction_menu.h"
#include "scenes/colony/colony_scene.h"

namespace dustwell {

/// The key to the stocks bar: what each icon stands for, and what yields it. It leads on to the construction menu.
void AddResourcesPanel(ColonyScene& colony, MeniuPrinAfiseazaBtn& menu, OpresteClickAltele& lock,
                       const std::vector<Action>& openConstruction);

/// Makes a tap on the stocks bar open that panel. Gives the button that lies over the bar.
Switchable AddResourcesButton(ColonyScene& colony, MeniuPrinAfiseazaBtn& menu, OpresteClickAltele& lock);

}  // namespace dustwell
