#pragma once

#include <string>
#include <vector>

#include "support/event_tour.h"

// A double tap anywhere does no more than one tap, unless what the first tap went down on is still there to be
// tapped again. The sweep walks the journeys and the tours, and on each screen that they reach tries every button and
// every object on the map that a finger could tap: once, twice a moment apart, and twice in one step.

namespace dustwell {

/// A way through the game that stops at screens: a journey, or a tour. Walked again from the same seed, it passes
/// the same screens in the same state, so that something can be tried on one of them without disturbing the rest.
struct Route {
  std::string name;
  std::function<void(Driver&, const ScreenVisitor&)> walk;
};

/// Every journey, then every tour.
std::vector<Route> AllRoutes();

/// Something on a screen that a finger could tap: a button, or an object on the map.
struct TapTarget {
  std::string what;  ///< The names of the button's actions, or the object's name.
  Vec2 pixel;        ///< Where the tap lands.
  bool onMap = false;
};

/// A target on one screen of a route.
struct Probe {
  int visit = 0;       ///< The screen, counted from 0 along the route.
  std::string screen;  ///< What the route calls it.
  TapTarget target;
};

/// Walks the route once, and gives a probe for every target on every screen that differs from the screens before it in
/// what can be tapped and where.
std::vector<Probe> Survey(const Route& route);

/// What is at that pixel, as a probe names it.
TapTarget TargetAt(Driver& game, Vec2 pixel);

/// How a double tap on the probe's target differs from one tap: an empty list when it does no more. Two taps a moment
/// apart may do what two taps do when the first one left its target under the finger.
std::vector<std::string> TryDoubleTaps(const Route& route, const Probe& probe, Safeguards safeguards = {});

inline void PrintTo(const Route& route, std::ostream* out) { *out << route.name; }

}  // namespace dustwell
