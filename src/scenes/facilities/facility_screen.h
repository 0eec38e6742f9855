#pragma once

#include "scenes/colony/colony_scene.h"
#include "scenes/common/theme.h"

// The facilities. Each gets its menu, and whatever opens that: a tap on the map, or a button.

namespace dustwell {

/// It also sets `openExchange`.
void AddExchange(ColonyScene& colony);
void AddMarket(ColonyScene& colony);
void AddWaterGenerator(ColonyScene& colony);
void AddDepositsMenu(ColonyScene& colony);
void AddGreenhouse(ColonyScene& colony);

/// A menu component, on the object of a new canvas that starts closed.
template <typename Menu>
Menu& NewFacilityMenu(ColonyScene& colony, std::string_view name) {
  Canvas& canvas = NewCanvas(colony.scene, name, CanvasOrder::Menus);
  colony.screen.menus.push_back(&canvas);
  return canvas.object().Add<Menu>(colony.manager, canvas);
}

/// A dialog that leaves the stocks in view above it.
Node FacilityWindow(float width, Node title, Action close, Nodes content);

Node LargeFigure(Label*& figure);
/// A large figure between a minus and a plus button.
Node Stepper(Action minus, Label*& figure, Action plus);

/// Opens the energy panel over the window that it is in.
Node GetEnergyButton(GameManager& manager);

/// Lies over a tile of a stack, and frames it as the chosen one when shown.
Node ChosenFrame();

}  // namespace dustwell
