#pragma once

#include <optional>

#include "platform/base/ref.h"
#include "platform/engine/input.h"

namespace dustwell {

class Object;
class Scene;
class Widget;

/// What a press went down on: the widget that takes it, or else the world object, or neither (the bare map).
struct PressTarget {
  Ref<Widget> widget;
  Ref<Object> object;

  bool empty() const { return !widget && !object; }
  bool operator==(const PressTarget& other) const {
    return widget.get() == other.widget.get() && object.get() == other.object.get();
  }
};

/// The widget at that pixel, or the world object that a tap there reaches, which is never narrower than a fingertip. A
/// window's backdrop hides the world from every object but those that take taps over windows.
PressTarget PressTargetAt(const Scene& scene, Vec2 pixel);

/// Turns raw pointer events into the step's `Input`, and into button presses, slider moves, taps and drags.
///
/// A world object is tapped, and a button pressed, on release, when the finger stayed within `kTapSlop` of where it
/// went down and no other finger joined; while the finger is down the object is told of the drag on every step. A press
/// within `kGuardSeconds` and `kGuardReach` of the last tap reaches the game only if what that tap went down on is
/// still under it, so that a quick double tap can't land on what the first tap brought up; and nothing is pressed twice
/// in one step.
class PointerRouter {
 public:
  /// Canvas units that a finger may wander and still tap.
  static constexpr float kTapSlop = 10;
  /// The least, in canvas units, that an object on the map takes taps across, however far the view is zoomed out.
  static constexpr float kFingertip = 44;
  /// How long, in real seconds, and how near, in canvas units (60 pixels at 1280x720), a press is guarded after a tap.
  static constexpr float kGuardSeconds = 0.33f;
  static constexpr float kGuardReach = 37.5f;

  /// Without the guard, every press reaches the game.
  explicit PointerRouter(bool guarded = true) : guarded_(guarded) {}

  const Input& input() const { return input_; }

  void Send(const PointerEvent& event) { events_.push_back(event); }
  void Scroll(float notches) { scroll_ += notches; }
  /// Delivers everything sent since the last call; `now` is in real seconds.
  void Route(Scene& scene, float now);

  /// A press at that pixel, in a step that starts at `now`, would be held back for being too close to the last tap.
  bool Guards(const Scene& scene, Vec2 pixel, float now) const;

 private:
  struct Tap {
    float time = 0;  ///< Real seconds, when it was lifted.
    Vec2 point;      ///< Canvas units, where it went down.
    PressTarget target;
  };

  bool Guards(const PressTarget& target, Vec2 point, float now) const;
  bool GuardsAfterTap(const PressTarget& target, Vec2 point, float now) const;
  void Press(Scene& scene, const PointerEvent& event, float now);
  void Move(const Scene& scene, const PointerEvent& event);
  void Release(Scene& scene, const PointerEvent& event, float now);
  /// The gesture has become a pan or a pinch: it taps nothing, and lets go of the button that it went down on.
  void StopTapping();
  /// Hands the pointer to a finger that is still down, when the one that had it goes.
  void PassPointerOn();

  Input input_;
  std::vector<PointerEvent> events_;
  float scroll_ = 0;
  std::optional<std::int64_t> pointerFinger_;
  Ref<Widget> pressedWidget_;
  Ref<Object> grabbedObject_;
  /// Where the pointer went down, in canvas units, and whether what it does is still a tap.
  Vec2 pressPoint_;
  bool tapping_ = false;
  /// What the gesture's tap counts as for the guard: its own target, or the one it was held back for.
  PressTarget guardTarget_;
  std::optional<Tap> lastTap_;
  std::vector<PressTarget> pressedThisStep_;
  const bool guarded_;
};

}  // namespace dustwell
