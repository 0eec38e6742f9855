#pragma once

#include <optional>
#include <string>
#include <vector>

#include "playtest/driver.h"

namespace dustwell {

/// What a player can tell of the game at a moment.
struct Outcome {
  int scene = -1;
  std::optional<ColonyState> colony;  ///< In the colony scene.
  std::vector<std::string> texts;     ///< On screen.
  std::vector<std::string> buttons;   ///< In reach, by the names of their actions.
  std::vector<std::string> sounds;    ///< Each audio source's clip, and how often the source has started one.
  bool saved = false;                 ///< A colony is saved on disk.
};

Outcome Observe(Driver& game);

/// The names of the button's actions, as the sweep and the outcomes know it by.
std::string NamesOf(const Button& button);

/// Where two outcomes differ: the colony's fields, each with both values, and the texts and buttons that only one of
/// them shows.
std::vector<std::string> Differences(Outcome once, Outcome twice);
/// Where the sounds that two outcomes have started differ. A second press through the router that sounds a second click
/// is one, even when it changes nothing else; two presses that reach the game click twice, as they should.
std::vector<std::string> SoundDifferences(Outcome once, Outcome twice);

}  // namespace dustwell
