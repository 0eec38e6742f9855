#pragma once

#include "platform/sdl/pointer_feed.h"
#include "platform/sdl/sdl_painter.h"
#include "platform/sdl/speaker.h"
#include "platform/sdl/step_timer.h"
#include "platform/sdl/window_loss.h"

namespace dustwell {

/// Runs an engine in a window: events in, steps at a steady rate, frames and sound out.
class MainLoop {
 public:
  MainLoop(SDL_Window* window, SdlPainter& painter, Speaker& speaker, WindowLoss& loss, Engine& engine);

  /// Returns when the window is closed, or when `goOn` says so after a frame. In a browser, which calls each frame
  /// itself, it never returns, and the loop must outlive the caller's stack.
  void Run(const std::function<bool()>& goOn);

 private:
  void RunFrame();
  void RunSteps(int steps);
  void AwaitEventInBackground();
  void Handle(const SDL_Event& event);
  void HandleWindowEvent(Uint8 what);
  void SetInBackground(bool inBackground);
  void RedrawWithArt();
  /// As the player's closing of the window does: the colony is saved on the way out.
  void Close();

  SDL_Renderer* renderer_;
  SdlPainter& painter_;
  Speaker& speaker_;
  Engine& engine_;
  PointerFeed pointers_;
  WindowLoss& loss_;
  StepTimer timer_;
  int shownScene_ = -1;
  bool inBackground_ = false;
  bool closed_ = false;
#ifdef __EMSCRIPTEN__
  std::function<bool()> goOn_;
#endif
};

}  // namespace dustwell
