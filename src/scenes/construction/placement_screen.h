#pragma once

#include "scenes/colony/colony_scene.h"

namespace dustwell {

/// What choosing a building does: by `IndexOf` the type, the actions that begin its placement.
using PlacementActions = std::array<std::vector<Action>, kBuildingTypeCount>;

/// The placement objects, and the panel on which a placement is accepted or cancelled. While it is up it holds the menu
/// lock and hides `hudButtons`, so that nothing else can be opened.
PlacementActions AddPlacementScreen(ColonyScene& colony, std::vector<Switchable> hudButtons);

}  // namespace dustwell
