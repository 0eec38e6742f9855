#pragma once

#include "construction/construction_menu.h"
#include "scenes/construction/placement_screen.h"

namespace dustwell {

/// The construction menu: a tab for each category, over a card for each of its buildings. Gives the actions that open
/// it, whoever holds the menu lock.
std::vector<Action> AddMenuWindow(ColonyScene& colony, MeniuPrinAfiseazaBtn& menu, const PlacementActions& placements);

}  // namespace dustwell
