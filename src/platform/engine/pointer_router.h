#pragma once

#include <optional>

#include "platform/base/ref.h"
#include "platform/engine/input.h"

namespace dustwell {

class Object;
class Scene;
class Widget;

/// Turns raw pointer events into the step's `Input`, and into button presses, slider moves, taps and drags.
class PointerRouter {
 public:
  const Input& input() const { return input_; }

  void Send(const PointerEvent& event) { events_.push_back(event); }
  void Scroll(float notches) { scroll_ += notches; }
  /// Delivers everything sent since the last call.
  void Route(Scene& scene);

 private:
  void Press(Scene& scene, const PointerEvent& event);
  void Move(const Scene& scene, const PointerEvent& event);
  void Release(Scene& scene, const PointerEvent& event);

  Input input_;
  std::vector<PointerEvent> events_;
  float scroll_ = 0;
  std::optional<std::int64_t> pointerFinger_;
  Ref<Widget> pressedWidget_;
  Ref<Object> draggedObject_;
};

}  // namespace dustwell
