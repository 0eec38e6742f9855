#pragma once

#include "core/colony_state.h"
#include "platform/scene/sprite_renderer.h"

namespace dustwell {

/// A light that burns at night: its picture is clear until it is lit, and then takes its colour. Each kind looks at
/// the clock now and then, and decides by the time of day.
class NightLight : public Component {
 public:
  /// The lit picture's alpha is 1 / `intensitate`.
  NightLight(SpriteRenderer& light, Color color, float intensitate, const ColonyState& colony)
      : colony_(colony), light_(light), lit_(color.WithAlpha(1 / intensitate)) {}

  void Start() override { light_.color = kTransparent; }

 protected:
  /// Adds the frame's time to the timer. Once the timer has counted more than `interval` seconds, starts it again
  /// from 0 and returns true: the moment to look at the clock.
  bool AdvanceTimer(float dt, float interval) {
    cronometru_ += dt;
    if (cronometru_ <= interval) return false;
    cronometru_ = 0;
    return true;
  }

  void SetLit(bool lit) { light_.color = lit ? lit_ : kTransparent; }

  const ColonyState& colony_;

 private:
  SpriteRenderer& light_;
  Color lit_;
  float cronometru_ = 0;  ///< Seconds since it last looked at the clock.
};

}  // namespace dustwell
