#pragma once

#include "scenes/colony/colony_scene.h"
#include "scenes/common/theme.h"

// The facilities that a tap on the map opens. Each gets its menu, and its components on the map.

namespace dustwell {

void AddMarket(ColonyScene& colony);
void AddWaterGenerator(ColonyScene& colony);
void AddDepositsMenu(ColonyScene& colony);
void AddGreenhouse(ColonyScene& colony);

/// A menu component, on the object of a new canvas that starts closed.
template <typename Menu>
Menu& NewFacilityMenu(ColonyScene& colony, std::string_view name) {
  Canvas& canvas = NewCanvas(colony.scene, name, CanvasOrder::Menus);
  colony.manager.panels.menuCanvases.push_back(&canvas);
  return canvas.object().Add<Menu>(colony.manager, canvas);
}

/// A dialog that leaves the stocks in view above it.
Node FacilityWindow(float width, Node title, Action close, Nodes content);

/// Lies over a tile of a stack, and frames it as the chosen one when shown.
Node ChosenFrame();

}  // namespace dustwell
