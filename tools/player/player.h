#pragma once

#include <functional>

#include "playtest/driver.h"

namespace dustwell {

/// How a game of the test player's went.
struct GameResult {
  bool won = false;
  int days = 0;
  ColonyState colony;  ///< As the player last saw it.
};

/// The days that the colony has seen, today included.
int DayOf(const ColonyState& colony);

/// Plays a new colony from the main menu to the ending, by taps alone and with no reward from a video, a share or a
/// rating. It gives up when nobody is left, or after five years. `onNewDay` is shown the colony each morning.
GameResult PlayToTheEnding(Driver& game, const std::function<void(const ColonyState&)>& onNewDay = {});

}  // namespace dustwell
