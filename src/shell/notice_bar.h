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
  std::optional<std::string> shown_;  ///< The key of the notice on screen.
  int stepsLeft_ = 0;
};

}  // namespace dustwell
