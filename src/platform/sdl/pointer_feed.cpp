/*
 * Turns SDL's mouse and touch events into pointer events in viewport pixels, while the wheel goes
 * straight to the engine. Both kinds are scaled in their own way and meet in Send, which keeps
 * held_ up to date; the mouse counts as one more finger.
 */
#include "platform/sdl/pointer_feed.h"

#include <utility>

#include "platform/engine/engine.h"
#include "platform/sdl/rendering.h"

namespace dustwell {
namespace {

using Kind = PointerEvent::Kind;

/// No real finger has a negative number.
constexpr std::int64_t kMouseFinger = -1;

}  // namespace

void PointerFeed::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      return SendMouse(Kind::Move, event.motion.x, event.motion.y);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return SendMouse(event.button.state == SDL_PRESSED ? Kind::Down : Kind::Up, event.button.x, event.button.y);
    case SDL_MOUSEWHEEL:
      return engine_.Scroll(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.preciseY
                                                                            : event.wheel.preciseY);
    case SDL_FINGERDOWN:
      return SendTouch(Kind::Down, event.tfinger);
    case SDL_FINGERMOTION:
      return SendTouch(Kind::Move, event.tfinger);
    case SDL_FINGERUP:
      return SendTouch(Kind::Up, event.tfinger);
    default:
      return;
  }
}

// Empties held_ before it sends, so a release that arrives afterwards is dropped by Send.
void PointerFeed::CancelHeld() {
  for (const auto& [finger, position] : std::exchange(held_, {})) engine_.Send({Kind::Cancel, position, finger});
}

void PointerFeed::SendMouse(Kind kind, int x, int y) {
  int width = 0;
  SDL_GetWindowSize(window_, &width, nullptr);
  // With a viewport 1600 wide on a window of 800 points, the factor is 2, and (100, 50) becomes
  // (200, 100).
  const float pixelsPerPoint = engine_.viewport().x / static_cast<float>(width);
  Send({kind, ToVec2(x, y) * pixelsPerPoint, kMouseFinger});
}

void PointerFeed::SendTouch(Kind kind, const SDL_TouchFingerEvent& touch) {
  // A trackpad reports fingers too, but it already moves the mouse.
  if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  // Touches come as fractions of the window: (0.5, 0.25) in 1600 by 900 is (800, 225).
  Send({kind, Vec2{touch.x, touch.y} * engine_.viewport(), touch.fingerId});
}

// A move with nothing held passes through unrecorded, as when the mouse hovers. A release counts
// only if its press was seen and not cancelled.
void PointerFeed::Send(const PointerEvent& event) {
  if (event.kind == Kind::Down || held_.contains(event.finger)) held_[event.finger] = event.position;
  if (event.kind == Kind::Up && held_.erase(event.finger) == 0) return;
  engine_.Send(event);
}

}  // namespace dustwell
