#pragma once

#include "platform/scene/object.h"

namespace dustwell {

/// Sits on the "saved" label, and hides it again a while after a save has shown it.
class textSalvare final : public Component {
 public:
  explicit textSalvare(float shownSeconds) : timpAfisat_(shownSeconds) {}

  void Update(float dt) override {
    timpdelay_ += dt;
    if (timpdelay_ <= timpAfisat_) return;
    timpdelay_ = 0;
    object().Hide();
  }

 private:
  float timpAfisat_;     ///< Game seconds for which the label shows.
  float timpdelay_ = 0;  ///< Game seconds for which it has.
};

}  // namespace dustwell
