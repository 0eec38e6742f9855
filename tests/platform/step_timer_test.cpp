#include <gtest/gtest.h>

#include "platform/sdl/step_timer.h"

namespace dustwell {
namespace {

/// A browser calls a frame at the display's rate, whenever that comes: the frame runs the steps that are due, so that
/// play keeps to the wall clock whatever the display's rate.
TEST(StepTimerTest, ABrowserFrameRunsTheStepsThatAreDue) {
  struct Case {
    double late;  ///< In steps; negative when the frame comes before the next step is due.
    std::int64_t steps;
  };
  for (const Case& each : std::initializer_list<Case>{
           {-0.9, 0},  // a display twice as fast: every other frame is a step
           {-0.6, 0},
           {-0.4, 1},  // a display of about 60 Hz, a little early: a step a frame all the same
           {0.0, 1},
           {0.9, 1},
           {1.0, 2},
           {2.5, 3},
           {30.0, 31},  // after a stall all are owed, of which the frame runs a few and drops the rest
       }) {
    EXPECT_EQ(StepTimer::StepsDue(each.late), each.steps) << "late by " << each.late << " steps";
  }
}

}  // namespace
}  // namespace dustwell
