#pragma once

#include <array>

#include "core/colony_state.h"

namespace dustwell {

class GameManager;

using StateTest = bool (*)(const ColonyState&);
using DailyFlag = bool ColonyState::*;

/// A guard that a trigger's work sets on its way, on the days on which `applies` holds (on all without it).
struct DoneMark {
  DailyFlag flag = nullptr;
  StateTest applies = nullptr;
};

/// Work hung on a rounded second of the day. The day clock runs the first trigger whose second is the clock's and that
/// holds; a load marks done the work of every trigger that the saved clock has passed, by the same flags.
struct SecondTrigger {
  float second = 0;
  float (*movingSecond)(const ColonyState&) = nullptr;  ///< In place of `second`, for one that the colony sets.
  StateTest holds = nullptr;                            ///< What else it waits for; nothing without it.
  /// While it is set the work has been done today and the trigger doesn't hold; the trigger sets it.
  DailyFlag guard = nullptr;
  void (*work)(GameManager&) = nullptr;
  std::array<DoneMark, 2> marks{};    ///< Guards within the work.
  std::array<DailyFlag, 5> rearms{};  ///< Guards that it clears, before its work, for the rest of the day.

  float SecondOf(const ColonyState& state) const { return movingSecond ? movingSecond(state) : second; }
};

}  // namespace dustwell
