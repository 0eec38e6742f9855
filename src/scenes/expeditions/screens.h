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
Node OrdersBar(Ico_Oameni& map);
Node NoTeamNotice(Ico_Oameni& map);

/// These two are hidden, and as large as their parent.
Node SuppliesWindow(PrepTrimite& panel);
Node ShortSuppliesWindow(Ico_Oameni& map);
/// Fills a window that is already built, since the component sits on it.
Node EventPage(Misiuni_evenimente& window);

/// `mapButton` leads from the menu to the big map.
Node LookoutWindow(MeniuExplorare& menu, const ColonyState& colony, Node mapButton);

/// A label for advice on supplies.
Node Advice(SupplyAdvice& advice);
/// A window's title, on a line that leaves room for the big map's close button.
Node MapTitle(Label*& label);

}  // namespace dustwell
