#pragma once

#include "core/colony_state.h"

namespace dustwell {

// The rounded seconds of the day on which the colony's daily work is hung.
inline constexpr float kFirstShimmerSecond = 100;
inline constexpr float kShimmerPauseSecond = 140;
inline constexpr float kSecondShimmerSecond = 150;
inline constexpr float kMiddaySecond = 200;
inline constexpr float kUnburiedDeadSecond = 250;
inline constexpr float kHousingCheckSecond = 300;
inline constexpr float kNightSaveSecond = 600;
inline constexpr float kWakeUpSecond = 690;
inline constexpr float kDailyResetSecond = 700;

/// How long the night overlay takes to fade in after nightfall, and out before morning.
inline constexpr float kTwilightSeconds = 15;

/// The days on which a story question comes, at midday.
constexpr bool IsFirstDayOfQuarter(const ColonyState& state) {
  const std::optional<int> month = WholeBetween(state.inumaraLuni, 1, kMonthsPerYear);
  return state.inumaraZile == 1 && month && *month % 3 == 1;
}

}  // namespace dustwell
