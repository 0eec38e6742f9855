#pragma once

#include "platform/base/math.h"

namespace dustwell {

/// The tint that draws the eye to something new: a technology just bought, or a team ready at the lookout.
inline constexpr Color kNewItemTint = Color::Bytes(111, 255, 255);

}  // namespace dustwell
