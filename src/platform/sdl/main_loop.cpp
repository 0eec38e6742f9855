#include "platform/sdl/main_loop.h"

#include <utility>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "platform/web/browser.h"
#endif

namespace dustwell {
namespace {

/// How long the first frame of a scene may wait for its art.
constexpr std::chrono::milliseconds kLongestArtWait{400};

}  // namespace

MainLoop::MainLoop(SDL_Window* window, SdlPainter& painter, Speaker& speaker, WindowLoss& loss, Engine& engine)
    : renderer_(SDL_GetRenderer(window)),
      painter_(painter),
      speaker_(speaker),
      engine_(engine),
      pointers_(window, engine),
      loss_(loss) {}

void MainLoop::Run(const std::function<bool()>& goOn) {
  engine_.Resize(OutputSize(renderer_));
  engine_.sceneEnding = [this](Scene& scene) { speaker_.Follow(scene.audioSources(), scene.soundHeld); };
  loss_.OnConnectionLost([this] { Close(); });
#ifdef __EMSCRIPTEN__
  // A page out of sight gets no frames, and may be ended before its next one: it goes to the background at once.
  browser::OnHidden([this](bool hidden) { SetInBackground(hidden); });
  // The browser calls a frame at each of the display's, and a page in the background gets none. The call doesn't
  // return: it leaves to the browser, with the stack as it is.
  goOn_ = goOn;
  timer_.Restart();
  emscripten_set_main_loop_arg(
      [](void* loop) {
        auto& self = *static_cast<MainLoop*>(loop);
        const bool ran = browser::Guard([&] { self.RunSteps(self.inBackground_ ? 0 : self.timer_.TakeDueSteps()); });
        if (!ran || self.closed_ || !self.goOn_()) emscripten_cancel_main_loop();
      },
      this, 0, true);
#else
  do {
    inBackground_ ? AwaitEventInBackground() : RunFrame();
  } while (!closed_ && goOn());
  engine_.sceneEnding = nullptr;
  loss_.OnConnectionLost(nullptr);
#endif
}

void MainLoop::RunFrame() { RunSteps(timer_.AwaitSteps()); }

void MainLoop::RunSteps(int steps) {
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
  // Drawn into a window that is no longer there.
  if (loss_.Gone()) Close();
  if (inBackground_ || closed_ || steps == 0) return;

  for (int i = 1; i < steps; ++i) engine_.Step();
  engine_.Step(&painter_);
  if (engine_.quitRequested()) return Close();
  speaker_.Follow(engine_.scene().audioSources(), engine_.scene().soundHeld);

  // A new scene appears whole, not picture by picture.
  if (std::exchange(shownScene_, engine_.sceneIndex()) != engine_.sceneIndex()) RedrawWithArt();
  SDL_RenderPresent(renderer_);
}

void MainLoop::AwaitEventInBackground() {
  SDL_Event event;
  if (!SDL_WaitEvent(&event)) return;
  Handle(event);
  if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED && shownScene_ >= 0) {
    engine_.Draw(painter_);
    SDL_RenderPresent(renderer_);
  }
}

void MainLoop::Handle(const SDL_Event& event) {
  if (loss_.Gone(event)) return Close();
  switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      Close();
      break;
    case SDL_KEYDOWN:
      if (event.key.repeat != 0) break;
      if (event.key.keysym.sym == SDLK_ESCAPE) engine_.SendKey(Key::Escape);
      if (event.key.keysym.sym == SDLK_AC_BACK) engine_.SendKey(Key::Back);
      break;
    case SDL_WINDOWEVENT:
      HandleWindowEvent(event.window.event);
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      SetInBackground(true);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
    case SDL_MOUSEBUTTONDOWN:  // Not every desktop gives the focus back with a press.
    case SDL_FINGERDOWN:
      SetInBackground(false);
      break;
    default:
      break;
  }
  if (!inBackground_) pointers_.Handle(event);
}

void MainLoop::HandleWindowEvent(Uint8 what) {
  switch (what) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
      return engine_.Resize(OutputSize(renderer_));
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return SetInBackground(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return SetInBackground(false);
    default:
      return;
  }
}

void MainLoop::SetInBackground(bool inBackground) {
  if (std::exchange(inBackground_, inBackground) == inBackground) return;
  if (inBackground) engine_.Leave();  // A phone may end an app in the background without a word.
  speaker_.SetPaused(inBackground);
  pointers_.CancelHeld();
  timer_.Restart();
}

void MainLoop::Close() {
  if (!closed_) engine_.Leave();
  closed_ = true;
}

void MainLoop::RedrawWithArt() {
  painter_.art().Collect(kLongestArtWait);
  engine_.Draw(painter_);
  timer_.Restart();
}

}  // namespace dustwell
