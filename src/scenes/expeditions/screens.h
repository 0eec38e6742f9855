#pragma once

#include "expeditions/big_map.h"
#include "expeditions/lookout_menu.h"
#include "scenes/common/theme.h"

// The screens of the expeditions. Each binds the widgets of the component that it is given.

namespace dustwell {

/// Lays the map's picture in `frame`, with the places, the routes and the team's icon, and returns the component on
/// that icon.
Ico_Oameni& BuildChart(Widget& frame, GameManager& manager, const Routes& routes);

Node PlaceCardOf(PlaceCard& card);
/// The supplies, the state of the journey, and the buttons that give orders.
Node OrdersBar(Ico_Oameni& map, Widget& suppliesWindow);
Node NoTeamNotice(Ico_Oameni& map);

/// Hidden, and as large as its parent.
Node ShortSuppliesWindow(Ico_Oameni& map);
/// These two fill a hidden window that is already built, since their components sit on it.
Node SuppliesDialog(PrepTrimite& panel);
Node EventPage(Misiuni_evenimente& window);

/// `mapButton` leads from the menu to the big map.
Node LookoutWindow(MeniuExplorare& menu, const ColonyState& colony, Node mapButton);

/// A label for advice on supplies.
Node Advice(SupplyAdvice& advice);
/// A window's title, on a line that leaves room for the big map's close button.
Node MapTitle(Label*& label);

}  // namespace dustwell
