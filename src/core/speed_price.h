#pragma once

namespace dustwell {

/// The energy that the fast speed costs on each day that it is used.
inline constexpr float kFastSpeedPrice = 1;

}  // namespace dustwell
