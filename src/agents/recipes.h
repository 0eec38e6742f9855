#pragma once

#include "core/game_manager.h"

namespace dustwell {

/// What a worker makes on each of its ticks.
struct Recipe {
  float activity;
  Cost gives;
  Cost takes;
  Cost needs;  ///< The stocks must be above these.
  Message shortage{};
  bool exactIsEnough = false;  ///< Or equal to them.
  bool storageFirst = false;   ///< With short inputs and a full storage, the complaint is of the storage.
};

/// The recipe for a workplace's type code or a deposit's number, or null.
const Recipe* FindRecipe(float activity);

/// Adds one worker's portion to the stocks, or complains of a full storage or of short inputs. `activity` is a
/// workplace's type code or a deposit's number; any other makes nothing.
void Produce(GameManager& manager, float activity);

}  // namespace dustwell
