#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <thread>

#include "platform/engine/engine.h"

namespace dustwell {

/// Keeps the logic steps in time with the wall clock.
///
/// Every frame gets at least one step, and a second only once a whole step has been lost. That leaves a full step of
/// play, so the unevenness of a 60 Hz display never turns into skipped and doubled steps.
class StepTimer {
 public:
  /// Sleeps until a step is due, and says how many to run.
  int AwaitSteps() {
    std::this_thread::sleep_until(due_);
    const auto steps = 1 + (Clock::now() - due_) / kStep;
    due_ += steps * kStep;
    return static_cast<int>(std::min<Clock::rep>(steps, kMostStepsPerFrame));
  }

  /// For a caller that is called at the display's rate and must not sleep, as in a browser: how many steps are due,
  /// none when the frame has come more than half a step early. A display of about 60 Hz gets one step a frame, and
  /// a faster one a step every frame or two.
  int TakeDueSteps() {
    const auto steps = StepsDue(std::chrono::duration<double>(Clock::now() - due_) / kStep);
    due_ += steps * kStep;
    return static_cast<int>(std::min<std::int64_t>(steps, kMostStepsPerFrame));
  }

  /// The steps that `TakeDueSteps` owes a frame that comes `late` steps after the next step was due (negative when
  /// early), before the most a frame may run is taken from them.
  static std::int64_t StepsDue(double late) {
    if (late < -0.5) return 0;
    return late < 0 ? 1 : 1 + static_cast<std::int64_t>(late);
  }

  /// Forgets the time that has passed.
  void Restart() { due_ = Clock::now(); }

 private:
  using Clock = std::chrono::steady_clock;

  static constexpr auto kStep = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(kStepSeconds));
  static constexpr int kMostStepsPerFrame = 4;

  Clock::time_point due_ = Clock::now();
};

}  // namespace dustwell
