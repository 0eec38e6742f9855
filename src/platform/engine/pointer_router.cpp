#include "platform/engine/pointer_router.h"

#include <algorithm>
#include <utility>

#include "platform/scene/scene.h"
#include "platform/scene/tap_area.h"
#include "platform/ui/canvases.h"

namespace dustwell {
namespace {

/// It is drawn: it is live, and so is its canvas.
bool OnScreen(const Widget& widget) { return widget.live() && RootOf(widget).live(); }

}  // namespace

PressTarget PressTargetAt(const Scene& scene, Vec2 pixel) {
  Widget* widget = WidgetAt(scene, pixel);
  if (widget && !widget->style.backdrop) return {.widget = widget};
  const Vec2 point = scene.camera.ScreenToWorld(pixel);
  const float fingertip = PointerRouter::kFingertip * CanvasScale(scene) / scene.camera.PixelsPerUnit();
  const TapArea::Reach reach = widget ? TapArea::Reach::OverWindows : TapArea::Reach::Map;
  TapArea* area = TapAreaAt(scene, point, reach, fingertip);
  if (area) return {.object = &area->object()};
  return {.widget = widget};
}

void PointerRouter::Route(Scene& scene, float now) {
  input_.pressed = false;
  input_.regripped = false;
  input_.scroll = std::exchange(scroll_, 0);
  for (Touch& touch : input_.touches) touch.delta = {};
  pressedThisStep_.clear();
  // A window put away under a held finger, by the back key or by the game, takes what the finger held with it: a
  // slider there would go on setting what can no longer be seen.
  if (pressedWidget_ && !OnScreen(*pressedWidget_)) std::exchange(pressedWidget_, nullptr)->OnPointerReleased(false);

  for (const PointerEvent& event : events_) {
    switch (event.kind) {
      case PointerEvent::Kind::Down:
        Press(scene, event, now);
        break;
      case PointerEvent::Kind::Move:
        Move(scene, event);
        break;
      case PointerEvent::Kind::Up:
      case PointerEvent::Kind::Cancel:
        Release(scene, event, now);
        break;
    }
  }
  events_.clear();

  if (grabbedObject_ && !input_.pressed) grabbedObject_->Tell(&Component::OnDrag);
}

bool PointerRouter::Guards(const Scene& scene, Vec2 pixel, float now) const {
  return GuardsAfterTap(PressTargetAt(scene, pixel), ToCanvas(scene, pixel), now);
}

bool PointerRouter::Guards(const PressTarget& target, Vec2 point, float now) const {
  if (!guarded_) return false;
  if (!target.empty() && std::count(pressedThisStep_.begin(), pressedThisStep_.end(), target) > 0) return true;
  return GuardsAfterTap(target, point, now);
}

bool PointerRouter::GuardsAfterTap(const PressTarget& target, Vec2 point, float now) const {
  if (!guarded_ || !lastTap_ || now - lastTap_->time >= kGuardSeconds ||
      Distance(point, lastTap_->point) > kGuardReach) {
    return false;
  }
  return !(target == lastTap_->target);
}

void PointerRouter::Press(Scene& scene, const PointerEvent& event, float now) {
  std::erase_if(input_.touches, [&](const Touch& touch) { return touch.finger == event.finger; });
  input_.touches.push_back({.finger = event.finger, .position = event.position});
  if (input_.touches.size() > 1) {
    StopTapping();  // A pinch, or a palm: no tap.
    return;
  }

  pointerFinger_ = event.finger;
  input_.pointer = event.position;
  input_.pressed = true;
  input_.regripped = true;
  input_.held = true;
  pressPoint_ = ToCanvas(scene, event.position);
  tapping_ = true;

  const PressTarget target = PressTargetAt(scene, event.position);
  if (Guards(target, pressPoint_, now)) {
    // Held back: it may pan, but it presses nothing, and keeps the guard up for what the last tap was on.
    guardTarget_ = lastTap_ ? lastTap_->target : PressTarget{};
    return;
  }
  guardTarget_ = target;
  pressedThisStep_.push_back(target);
  pressedWidget_ = target.widget;
  grabbedObject_ = target.object;
  if (Widget* widget = target.widget.get()) {
    input_.held = !widget->CapturesDrag();
    widget->OnPointerHeld(pressPoint_);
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
    const Vec2 point = ToCanvas(scene, event.position);
    if (!hovering && Distance(point, pressPoint_) > kTapSlop) StopTapping();
    if (pressedWidget_) pressedWidget_->OnPointerHeld(point);
  }
}

void PointerRouter::Release(Scene& scene, const PointerEvent& event, float now) {
  const auto touch = std::find_if(input_.touches.begin(), input_.touches.end(),
                                  [&](const Touch& each) { return each.finger == event.finger; });
  if (touch == input_.touches.end()) return;
  const bool moved = touch->delta != Vec2{};
  input_.touches.erase(touch);
  if (pointerFinger_ != event.finger) return;

  const bool lifted = event.kind == PointerEvent::Kind::Up;
  if (lifted) input_.pointer = event.position;
  const bool tapped = lifted && tapping_;
  if (tapped) lastTap_ = Tap{.time = now, .point = pressPoint_, .target = guardTarget_};

  Object* grabbed = std::exchange(grabbedObject_, nullptr).get();
  // A quick drag's last move comes in the same step as its release.
  if (grabbed && lifted && moved) grabbed->Tell(&Component::OnDrag);
  if (grabbed && tapped) grabbed->Tell(&Component::OnTap);
  if (Widget* widget = std::exchange(pressedWidget_, nullptr).get()) {
    widget->OnPointerReleased(lifted && WidgetAt(scene, event.position) == widget);
  }
  PassPointerOn();
}

void PointerRouter::StopTapping() {
  tapping_ = false;
  // The map pans under a finger that went down on a button, so a button that it comes back to must not fire; a
  // slider goes on following it.
  if (pressedWidget_ && !pressedWidget_->CapturesDrag()) {
    std::exchange(pressedWidget_, nullptr)->OnPointerReleased(false);
  }
}

void PointerRouter::PassPointerOn() {
  pointerFinger_.reset();
  input_.held = false;
  tapping_ = false;
  if (input_.touches.empty()) return;
  // What stays after a pinch pans, from where it is now.
  pointerFinger_ = input_.touches.front().finger;
  input_.pointer = input_.touches.front().position;
  input_.held = true;
  input_.regripped = true;
}

}  // namespace dustwell
