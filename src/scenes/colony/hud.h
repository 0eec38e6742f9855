#pragma once

#include "scenes/colony/colony_scene.h"
#include "scenes/common/theme.h"

namespace dustwell {

/// The stocks, the calendar and the rows of buttons around the edge of the screen.
void AddHud(ColonyScene& colony);

/// A button for one of those rows: an icon over a word.
Node HudButton(std::string_view icon, std::string_view key, Tone tone = Tone::Plain);

}  // namespace dustwell
