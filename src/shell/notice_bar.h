#pragma once

#include <vector>

#include "platform/engine/engine.h"
#include "platform/ui/widgets.h"

namespace dustwell {

/// Shows the engine's notices one after another, each for a few real seconds: at the foot of the screen, or, for the
/// answer to a press, beside what was pressed.
class NoticeBar final : public Component {
 public:
  /// It is as wide as its text needs, from the first to the second where there is room, in canvas units.
  static constexpr float kNarrowest = 180;
  static constexpr float kWidest = 440;

  Widget* bar = nullptr;  ///< A child of its canvas, which lays it out as a stack.
  Label* label = nullptr;
  /// Windows that a notice never covers, wherever the screen puts them: while one is shown, the notice on screen and
  /// its time to be read wait, and so do the notices behind it.
  std::vector<const Object*> keptClear;

  void Update(float dt) override;

 private:
  /// Puts the bar beside `pressed`, or at the foot of the screen.
  void Place(const std::optional<PressedPlace>& pressed) const;
  /// The whole screen, in canvas units.
  Rect Screen() const;
  /// The bar's size with its text, no wider than `width`.
  Vec2 SizeWithin(float width) const;

  std::optional<Notice> shown_;  ///< The notice on screen.
  int stepsLeft_ = 0;
};

}  // namespace dustwell
