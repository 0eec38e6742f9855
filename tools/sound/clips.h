#pragma once

#include <string_view>
#include <vector>

#include "synth.h"

namespace dustwell::sound {

/// A mastered sound and the name that the game loads it by.
struct Clip {
  std::string_view name;
  Signal samples;
};

/// The one-shot sounds of the interface, the buildings and the colony's events.
std::vector<Clip> MakeEffects();

/// The loops: eight ambient pieces, the attack drums and the closing theme.
std::vector<Clip> MakeMusic();

}  // namespace dustwell::sound
