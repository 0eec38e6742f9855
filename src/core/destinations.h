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
  std::string_view name;  ///< As `destinatieMisiune` holds it.
  float oneWayDays;
  int arrivalEvent;
  std::optional<EventOnTheWay> onTheWay;
};

/// By destination number, like `misiuneCompleta` and `misiuneAflata`.
inline constexpr Numbered<Destination, kDestinationCount> kDestinations{{{
    {1, "Lost Colonists", 2, 2, EventOnTheWay{.event = 1, .returning = false, .daysLeft = 1}},
    {2, "Weapons Dealer", 2, 3},
    {3, "Other Big Colony", 6, 5, EventOnTheWay{.event = 4, .returning = false, .daysLeft = 1}},
    {4, "Ghost City", 4, 6},
    {5, "Lake", 3, 7},
    {6, "Scientific Lab.", 7, 8, EventOnTheWay{.event = 9, .returning = true, .daysLeft = 3}},
    {7, "Storage Point", 3, 10},
    {8, "Military Base", 3, 11},
    {9, "Lonely Old Man", 6, 12},
    {10, "Beasts Lair", 9, 13},
    {11, "Nuclear Power Plant", 6, 14},
    {12, "Satellite Maps", 8, kFinalEvent},
}}};

/// The destination of exactly that name, or null.
constexpr const Destination* FindDestination(std::string_view name) {
  for (const Destination& destination : kDestinations) {
    if (destination.name == name) return &destination;
  }
  return nullptr;
}

}  // namespace dustwell
