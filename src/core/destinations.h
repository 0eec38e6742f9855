#pragma once

#include <optional>
#include <string_view>

#include "core/colony_state.h"

namespace dustwell {

// What one day of an expedition's supplies costs.
inline constexpr float kWaterPerSupplyDay = 20;
inline constexpr float kMealsPerSupplyDay = 10;

/// The event whose result leads to the ending.
inline constexpr int kFinalEvent = 15;

/// Something that happens to the explorers between the colony and a destination.
struct EventOnTheWay {
  int event;
  bool returning;
  float daysLeft;
};

struct Destination {
  int number;
  std::string_view name;       ///< As `destinatieMisiune` holds it.
  std::string_view slug;       ///< Names its art and its texts.
  std::string_view operation;  ///< What its button on the big map is called.
  float oneWayDays;
  int discoveredBy;  ///< The event that puts it on the map; 0 when it is known from the start.
  int arrivalEvent;
  std::optional<EventOnTheWay> onTheWay;
};

/// By destination number, like `misiuneCompleta` and `misiuneAflata`.
inline constexpr Numbered<Destination, kDestinationCount> kDestinations{{{
    {1, "Lost Colonists", "lost_colonists", "ButonLostColonists", 2, 0, 2,
     EventOnTheWay{.event = 1, .returning = false, .daysLeft = 1}},
    {2, "Weapons Dealer", "weapons_dealer", "ButonWeaponsDealer", 2, 2, 3},
    {3, "Other Big Colony", "other_big_colony", "ButonOtherBigColony", 6, 3, 5,
     EventOnTheWay{.event = 4, .returning = false, .daysLeft = 1}},
    {4, "Ghost City", "ghost_city", "ButonGhostCity", 4, 5, 6},
    {5, "Lake", "lake", "ButonLake", 3, 6, 7},
    {6, "Scientific Lab.", "scientific_lab", "ButonScientificLab", 7, 7, 8,
     EventOnTheWay{.event = 9, .returning = true, .daysLeft = 3}},
    {7, "Storage Point", "storage_point", "ButonStoragePoint", 3, 8, 10},
    {8, "Military Base", "military_base", "ButonMilitaryBase", 3, 10, 11},
    {9, "Lonely Old Man", "lonely_old_man", "ButonLonelyOldMan", 6, 11, 12},
    {10, "Beasts Lair", "beasts_lair", "ButonBeastsLair", 9, 11, 13},
    {11, "Nuclear Power Plant", "nuclear_power_plant", "ButonNuclearPowePlant", 6, 12, 14},
    {12, "Satellite Maps", "satellite_maps", "ButonSatelliteMaps", 8, 14, kFinalEvent},
}}};

/// The destination of exactly that name, or null.
constexpr const Destination* FindDestination(std::string_view name) {
  for (const Destination& destination : kDestinations) {
    if (destination.name == name) return &destination;
  }
  return nullptr;
}

/// Forgets the journey, its supplies and its pending event. The team, if there is one, is at home.
void ClearExpedition(ColonyState& state);

}  // namespace dustwell
