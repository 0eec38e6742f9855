#pragma once

#include "platform/scene/object.h"

namespace dustwell {

/// Adds a column of smoke that can be seen from afar, rising from that place on the parent.
void AddSmoke(Object& parent, Vec2 place, Color color);

}  // namespace dustwell
