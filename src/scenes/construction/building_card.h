#pragma once

#include "core/building_types.h"
#include "platform/ui/node.h"

namespace dustwell {

inline constexpr float kCardPictureWidth = 62;

/// A picture beside a column of lines about it.
Node CardFace(Node picture, Nodes lines);

/// A building's picture, name, purpose and price.
Node BuildingSummary(BuildingType type, const ColonyState& state);

}  // namespace dustwell
