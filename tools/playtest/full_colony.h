#pragma once

#include "playtest/driver.h"

// The largest colony that a game reaches, as a load for benchmarks and tests.

namespace dustwell {

inline constexpr int kFullColonists = 120;
inline constexpr int kFullDogs = 10;
inline constexpr int kFullAttack = 30;

/// Restarts the game, and goes into the colony by "NewGame" or "LoadGame".
void EnterColony(Driver& game, std::string_view button);

/// Starts the game anew on a colony with a building in every slot, every job on offer and ample stocks, and plays it
/// until the morning's shift is under way.
void StartFullColony(Driver& game, int colonists = kFullColonists);

/// Gives the colony the research of lighting, and plays on to second 420 of the day, deep in the night, when every
/// lamp and torch is alight.
void PlayIntoTheLitNight(Driver& game);

/// Sounds the alarm, and brings the enemies on the map up to that number, around the edge of the colony. Every third
/// is a monster.
void Besiege(Driver& game, int enemies = kFullAttack);

}  // namespace dustwell
