#pragma once

#include <string>
#include <vector>

#include "platform/engine/engine.h"

namespace dustwell {

/// Lays the screen out at 4:3, 16:9 and 21:9, and lists what a player would find wrong with it: text that does not fit
/// its box, anything that sticks out of its container, and buttons too small for a finger.
std::vector<std::string> AuditScreen(Engine& engine);

}  // namespace dustwell
