#pragma once

#include "core/building_types.h"
#include "platform/ui/node.h"

namespace dustwell {

/// A picture beside a column of lines about it.
Node CardFace(Node picture, Nodes lines);

/// A building's picture, name, purpose and price. Each amount is red for as long as the colony is short of it.
Node BuildingSummary(BuildingType type, const ColonyState& state);

}  // namespace dustwell
