#pragma once

#include <vector>

#include "platform/scene/scene.h"
#include "platform/ui/action.h"

// What every scene ends with.

namespace dustwell {

/// Notices never cover the windows in `keptClear`: while one is open, they wait.
void AddNoticeBar(Scene& scene, std::vector<const Object*> keptClear = {});

/// Makes `click` the first thing that every button of the scene does, so that a button's own sound replaces it.
void AddClickSound(Scene& scene, const Action& click);
/// The same, with one click for the buttons that are always on screen and another for those in windows.
void AddClickSounds(Scene& scene, const Action& onHud, const Action& inWindows);

}  // namespace dustwell
