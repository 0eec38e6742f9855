#pragma once

#include <SDL.h>

#include <map>

#include "platform/engine/input.h"

namespace dustwell {

class Engine;

/// Passes a window's mouse, wheel and touch events on to the engine, in pixels.
class PointerFeed {
 public:
  PointerFeed(SDL_Window* window, Engine& engine) : window_(window), engine_(engine) {}

  void Handle(const SDL_Event& event);
  void CancelHeld();

 private:
  void SendMouse(PointerEvent::Kind kind, int x, int y);
  void SendTouch(PointerEvent::Kind kind, const SDL_TouchFingerEvent& touch);
  void Send(const PointerEvent& event);

  SDL_Window* window_;
  Engine& engine_;
  std::map<std::int64_t, Vec2> held_;  ///< Where each finger that is down was last seen.
};

}  // namespace dustwell
