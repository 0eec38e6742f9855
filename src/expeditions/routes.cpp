/*
 * Turns the waypoint names of each route into points on the big map and finds where a travelling
 * team stands. ReadRoutes looks the names up in the settings and scales their pixels to fractions
 * of the map. WaypointOf then picks a point from the days left and the direction of travel.
 */
#include "expeditions/routes.h"

#include <span>

#include "core/destinations.h"
#include "platform/storage/settings.h"

namespace dustwell {
namespace {

// Must be at least the greatest `oneWayDays`, as ReadRoutes takes that many names from a row. The
// unused tail of a shorter row is never looked up.
constexpr std::size_t kLongestRoute = 9;

/// By destination number: the waypoint of each day on the way out. Routes that share a name share the place.
constexpr Numbered<std::array<std::string_view, kLongestRoute>, kDestinationCount> kWaypointNames{{{
    {"Pos_LostColonists1", "Pos_LostColonists"},
    {"Pos_GhostCity1", "Pos_WeaponsDealer"},
    {"Pos_OtherBigColony1", "Pos_OtherBigColony2", "Pos_Lake", "Pos_OtherBigColony3", "Pos_OtherBigColony4",
     "Pos_OtherBigColony"},
    {"Pos_GhostCity1", "Pos_WeaponsDealer", "Pos_GhostCity3", "Pos_GhostCity"},
    {"Pos_OtherBigColony1", "Pos_OtherBigColony2", "Pos_Lake"},
    {"Pos_OtherBigColony1", "Pos_OtherBigColony2", "Pos_Lake", "Pos_OtherBigColony3", "Pos_ScientificLab5",
     "Pos_ScientificLab6", "Pos_ScientificLab"},
    {"Pos_OtherBigColony1", "Pos_Lake", "Pos_StoragePoint"},
    {"Pos_NuclearPowePlant1", "Pos_NuclearPowePlant2", "Pos_MilitaryBase"},
    {"Pos_NuclearPowePlant1", "Pos_NuclearPowePlant2", "Pos_MilitaryBase", "Pos_LonelyOldMan4", "Pos_LonelyOldMan5",
     "Pos_LonelyOldMan"},
    {"Pos_OtherBigColony1", "Pos_OtherBigColony2", "Pos_Lake", "Pos_StoragePoint", "Pos_BeastsLair5", "Pos_BeastsLair6",
     "Pos_BeastsLair7", "Pos_BeastsLair8", "Pos_BeastsLair"},
    {"Pos_NuclearPowePlant1", "Pos_NuclearPowePlant2", "Pos_MilitaryBase", "Pos_NuclearPowePlant4",
     "Pos_NuclearPowePlant5", "Pos_NuclearPowePlant"},
    {"Pos_OtherBigColony1", "Pos_OtherBigColony2", "Pos_Lake", "Pos_StoragePoint", "Pos_SatteliteMaps5",
     "Pos_SatteliteMaps6", "Pos_SatteliteMaps7", "Pos_SatteliteMaps"},
}}};

}  // namespace

Routes ReadRoutes(const Settings& file) {
  const auto waypoint = [&file](std::string_view name) {
    const Vec2 pixel = file.Point(std::string("waypoints.").append(name));
    // Pixel (800, 450) on the 1600 by 900 picture becomes (0.5, 0.5).
    return Vec2{pixel.x / kBigMapSize.x, pixel.y / kBigMapSize.y};
  };
  Routes routes{.Pos_colonie = waypoint("Pos_colonie")};
  for (const Destination& destination : kDestinations) {
    const auto days = static_cast<std::size_t>(destination.oneWayDays);
    for (const std::string_view name : std::span(kWaypointNames[destination.number]).first(days)) {
      routes.waypoints[destination.number].push_back(waypoint(name));
    }
  }
  return routes;
}

std::optional<Vec2> WaypointOf(const std::vector<Vec2>& route, float daysLeft, bool returning) {
  const int length = static_cast<int>(route.size());
  // On the way out 0 is allowed and means the destination; on the way home it would give index -1.
  // The full length is left out because no step has been taken yet.
  const std::optional<int> left = WholeBetween(daysLeft, returning ? 1 : 0, length - 1);
  if (!left) return std::nullopt;
  // With 6 points and 4 days left on the way out, the team is 2 days from home, at index 1.
  // Returning with 2 days left gives the same point, so a recall doesn't make the icon jump.
  const int daysFromHome = returning ? *left : length - *left;
  return route[daysFromHome - 1];
}

}  // namespace dustwell
