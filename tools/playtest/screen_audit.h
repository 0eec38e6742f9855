#pragma once

#include <string>
#include <vector>

#include "platform/engine/engine.h"

namespace dustwell {

/// Lays the screen out at 4:3, 16:9 and 21:9, and lists what a player would find wrong with it: text that does not fit
/// its box, anything that sticks out of its container, and buttons too small for a finger; a figure that is not written
/// as the language writes numbers, and in a right-to-left language one that is not isolated, or text that should start
/// at the right and sits at the left.
std::vector<std::string> AuditScreen(Engine& engine);

/// In the step after a tap: a button that costs or destroys lies where the tap landed, and a second tap there would
/// press it. `landed` is the fingertip, in canvas units, around the point of the tap. The button that was tapped may
/// stay (tapping it again is the same intent), and after a tap on the world, which can land anywhere, a button that
/// is still arming takes no press and passes.
std::vector<std::string> AuditTap(Engine& engine, Rect landed, const Widget* tapped, bool onWidget);

}  // namespace dustwell
