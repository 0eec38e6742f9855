#pragma once

#include <array>

#include "playtest/driver.h"

namespace dustwell {

/// A colony for random play to begin from.
struct StartingColony {
  std::string_view name;
  /// Takes a game from the main menu into that colony. Its date and its troubles come from the game's own chance.
  void (*start)(Driver& game);
};

/// "new", "full" and "expedition".
extern const std::array<StartingColony, 3> kStartingColonies;

}  // namespace dustwell
