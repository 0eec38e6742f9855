#include "platform/engine/pointer_router.h"

#include <algorithm>

#include "platform/scene/scene.h"
#include "platform/scene/tap_area.h"
#include "platform/ui/canvases.h"

namespace dustwell {

void PointerRouter::Route(Scene& scene) {
  input_.pressed = false;
  input_.scroll = std::exchange(scroll_, 0);
  for (Touch& touch : input_.touches) touch.delta = {};

  for (const PointerEvent& event : events_) {
    switch (event.kind) {
      case PointerEvent::Kind::Down:
        Press(scene, event);
        break;
      case PointerEvent::Kind::Move:
        Move(scene, event);
        break;
      case PointerEvent::Kind::Up:
      case PointerEvent::Kind::Cancel:
        Release(scene, event);
        break;
    }
  }
  events_.clear();

  if (draggedObject_ && !input_.pressed) draggedObject_->Tell(&Component::OnDrag);
}

void PointerRouter::Press(Scene& scene, const PointerEvent& event) {
  std::erase_if(input_.touches, [&](const Touch& touch) { return touch.finger == event.finger; });
  input_.touches.push_back({.finger = event.finger, .position = event.position});
  if (input_.touches.size() > 1) return;

  pointerFinger_ = event.finger;
  input_.pointer = event.position;
  input_.pressed = true;
  pressedWidget_ = WidgetAt(scene, event.position);
  input_.held = !pressedWidget_ || !pressedWidget_->CapturesDrag();
  if (pressedWidget_) {
    pressedWidget_->OnPointerHeld(ToCanvas(scene, event.position));
  } else if (TapArea* area = TapAreaAt(scene, scene.camera.ScreenToWorld(event.position))) {
    draggedObject_ = &area->object();
    area->object().Tell(&Component::OnTap);
  }
}

void PointerRouter::Move(const Scene& scene, const PointerEvent& event) {
  for (Touch& touch : input_.touches) {
    if (touch.finger != event.finger) continue;
    touch.delta = touch.delta + event.position - touch.position;
    touch.position = event.position;
  }
  const bool hovering = input_.touches.empty();
  if (hovering || pointerFinger_ == event.finger) {
    input_.pointer = event.position;
    if (pressedWidget_) pressedWidget_->OnPointerHeld(ToCanvas(scene, event.position));
  }
}

void PointerRouter::Release(Scene& scene, const PointerEvent& event) {
  const auto touch = std::ranges::find(input_.touches, event.finger, &Touch::finger);
  if (touch == input_.touches.end()) return;
  const bool moved = touch->delta != Vec2{};
  input_.touches.erase(touch);
  if (pointerFinger_ != event.finger) return;

  pointerFinger_.reset();
  input_.held = false;
  const bool lifted = event.kind == PointerEvent::Kind::Up;
  if (lifted) input_.pointer = event.position;
  // A quick drag's last move comes in the same step as its release.
  Object* dragged = std::exchange(draggedObject_, nullptr).get();
  if (dragged && lifted && moved) dragged->Tell(&Component::OnDrag);
  if (Widget* widget = std::exchange(pressedWidget_, nullptr).get()) {
    widget->OnPointerReleased(lifted && WidgetAt(scene, event.position) == widget);
  }
}

}  // namespace dustwell
