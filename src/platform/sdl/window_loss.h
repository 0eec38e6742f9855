#pragma once

#include <SDL.h>

#include <functional>

namespace dustwell {

/// Notices the window being taken away from under the game rather than closed: destroyed by another program (a tool,
/// xkill, a compositor that dies) or lost with the connection to the display. Where the display would end the
/// process over it, the game can leave as it does when the player closes the window.
class WindowLoss {
 public:
  /// Before the video starts, so that the display's handlers that SDL puts in place pass on to this one's.
  WindowLoss();
  ~WindowLoss();
  WindowLoss(const WindowLoss&) = delete;
  WindowLoss& operator=(const WindowLoss&) = delete;

  void Watch(SDL_Window* window);
  /// `leave` is called, once, if the connection to the display is lost, since the process can't outlive that.
  void OnConnectionLost(std::function<void()> leave);

  /// Whether the window is gone: the display said so in `event`, or refused a request for the window.
  bool Gone(const SDL_Event& event) const;
  bool Gone() const;
};

}  // namespace dustwell
