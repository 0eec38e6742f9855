#pragma once

#include "core/building_types.h"
#include "platform/ui/node.h"

namespace dustwell {

/// The top of a building's panel: its picture, name and purpose, and what a workplace makes from what. It leaves room
/// for a button in its upper right corner.
Node Introduction(BuildingType type);

}  // namespace dustwell
