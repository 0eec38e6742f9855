#pragma once

#include <string>
#include <vector>

#include "platform/engine/engine.h"

namespace dustwell {

/// Compares each figure on screen that stands for a number of the colony with that number as it is in this step, and
/// lists those that differ: the stocks bar, the colonists and their homes, the jobs, the year and the temperature, and
/// the figures of whichever building panel or facility window is open. A figure that a timer, or a step other than
/// the one of the change, brings up to date shows here as a fault; so does a figure that follows a text with no place
/// for it, which a text written over the figure's pattern leaves behind.
std::vector<std::string> AuditFigures(Engine& engine);

}  // namespace dustwell
