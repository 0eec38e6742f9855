#pragma once

#include "core/building_types.h"

namespace dustwell {

/// The pages of the construction menu.
enum class Category { People, Gathering, Production, Defense };
inline constexpr std::size_t kCategoryCount = 4;

/// A type of building that the player can place, and the names that its three operations go by.
struct Buildable {
  BuildingType type;
  Category category;
  std::string_view place;    ///< Of `BuildingsManager`.
  std::string_view select;   ///< Of `PoateFiConstruit`.
  std::string_view confirm;  ///< Of `ConfirmCancelBuild`.
};

/// In the order of the construction menu.
std::span<const Buildable> Buildables();

/// What a new graveyard adds to the colony's happiness.
inline constexpr float kGraveyardHappiness = 5;

/// The market and the lookout post have records of their own instead.
constexpr bool TakesBuildingSlot(BuildingType type) {
  return type != BuildingType::Market && type != BuildingType::LookoutPost;
}

/// Weapons workshops count against the limit on towers.
constexpr bool CountsAsTower(BuildingType type) {
  return type == BuildingType::DefenseTower || type == BuildingType::WeaponsWorkshop;
}

bool IsResearched(const ColonyState& state, BuildingType type);

/// Whether a building may be started, and if not, the weightiest reason.
enum class Verdict { Allowed, OnlyOne, TowerLimit, ColonyFull, TooManySites, TooDear };

/// The one test behind both the Accept button and the payment.
Verdict JudgeBuilding(const ColonyState& state, BuildingType type);

/// The key of the text that gives a verdict's reason; "" for `Allowed`.
std::string_view ReasonOf(Verdict verdict);

}  // namespace dustwell
