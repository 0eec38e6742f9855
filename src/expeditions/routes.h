#pragma once

#include <optional>
#include <vector>

#include "core/colony_state.h"

namespace dustwell {

class Settings;

/// Of the big map's picture, in its own pixels.
inline constexpr Vec2 kBigMapSize{1600, 900};

/// The ways across the big map. Points run from (0, 0) at its top left corner to (1, 1).
struct Routes {
  Vec2 Pos_colonie;  ///< The colony, where every route starts.
  /// By destination number: one point for each day on the way out, the last being the destination.
  Numbered<std::vector<Vec2>, kDestinationCount> waypoints;
};

Routes ReadRoutes(const Settings& file);

/// Where on its route a team stands with that many days left. Nothing while it has yet to take a step on this leg, or
/// has none left to take on the way home.
std::optional<Vec2> WaypointOf(const std::vector<Vec2>& route, float daysLeft, bool returning);

}  // namespace dustwell
