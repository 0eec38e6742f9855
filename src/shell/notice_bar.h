#pragma once

#include "platform/ui/widgets.h"

namespace dustwell {

/// Shows the engine's notices one after another, each for a few real seconds.
class NoticeBar final : public Component {
 public:
  Widget* bar = nullptr;
  Label* label = nullptr;

  void Update(float dt) override;

 private:
  int stepsLeft_ = 0;
};

}  // namespace dustwell
