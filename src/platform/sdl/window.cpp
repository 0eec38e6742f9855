#include "platform/sdl/window.h"

#include <SDL.h>

#include <cstdlib>
#include <iostream>
#include <stdexcept>

#include "platform/base/programs.h"
#include "platform/sdl/art_warmup.h"
#include "platform/sdl/main_loop.h"
#include "platform/sdl/window_loss.h"

#ifdef __EMSCRIPTEN__
#include "platform/web/browser.h"
#endif

namespace dustwell {
namespace {

constexpr SDL_Point kStartSize{1280, 720};
#ifndef __EMSCRIPTEN__
constexpr SDL_Point kLeastSize{640, 480};  // A page is as large as the browser makes it.
#endif
constexpr int kIconWidth = 128;
#ifndef __EMSCRIPTEN__
constexpr std::string_view kLinkOpener = "xdg-open";
#endif

template <typename T>
Owned<T> Require(Owned<T> made) {
  if (!made) throw std::runtime_error(std::string("Can't open a window: ") + SDL_GetError());
  return made;
}

/// With no display SDL settles for a driver that shows nothing, which will only do when it was asked for.
bool HasDisplay() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver) return false;
  const char* wanted = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  const std::string_view name = driver;
  return (wanted && *wanted) || (name != "offscreen" && name != "dummy" && name != "evdev");
}

Owned<SDL_Window> OpenWindow(const WindowDef& def) {
  if (!HasDisplay()) {
    throw std::runtime_error("There is no display to open a window on. Start the game from a graphical desktop.");
  }
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");  // The game decides what the back key does.
  SDL_StopTextInput();

  // It stays hidden until it has its renderer, which may have to make the window anew.
  const Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (def.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  return Require(Owned<SDL_Window>(SDL_CreateWindow(def.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                                    kStartSize.x, kStartSize.y, flags)));
}

}  // namespace

struct Window::State {
  explicit State(const WindowDef& def)
      : window(OpenWindow(def)),
        renderer(Require(CreateRenderer(window.get(), SDL_RENDERER_PRESENTVSYNC))),
        painter(renderer.get(), def.assets),
        speaker(def.assets / "sound") {}

  WindowLoss loss;
  Subsystem video{SDL_INIT_VIDEO};
  Owned<SDL_Window> window;
  Owned<SDL_Renderer> renderer;
  SdlPainter painter;
  ArtWarmup warmup{painter.art()};
  Speaker speaker;
};

void ShowAlert(const std::string& title, const std::string& text) {
#ifdef __EMSCRIPTEN__
  browser::ShowNotice(title, text);  // The page is always there to show it.
#else
  std::cerr << title << ": " << text << '\n';
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
#endif
}

void ShowAlreadyRunning(const std::filesystem::path& dataFolder) {
#ifdef __EMSCRIPTEN__
  static_cast<void>(dataFolder);
  ShowAlert("Dustwell",
            "Dustwell is already open with its colony in another tab of this browser. Carry on in that "
            "tab, or close it and reload this page.");
#else
  ShowAlert("Dustwell", "Dustwell is already running with its colony in " + dataFolder.string() +
                            ". Carry on in that window, or close it and start again.");
#endif
}

Window::Window(const WindowDef& def) : state_(std::make_unique<State>(def)) {
  SDL_Window* window = state_->window.get();
  state_->loss.Watch(window);
#ifndef __EMSCRIPTEN__
  SDL_SetWindowMinimumSize(window, kLeastSize.x, kLeastSize.y);
#endif
  if (const Art* icon = state_->painter.art().Find("title/app_icon")) {
    SDL_SetWindowIcon(window, icon->artwork->Rasterize(kIconWidth).get());
  }
  SDL_ShowWindow(window);
}

Window::~Window() = default;

Vec2 Window::Size() const { return OutputSize(state_->renderer.get()); }

void Window::Run(Engine& engine, const std::function<bool()>& goOn) {
#ifdef __EMSCRIPTEN__
  // The browser runs the loop after this call has left, so it lives as long as the page.
  (new MainLoop(state_->window.get(), state_->painter, state_->speaker, state_->loss, engine))->Run(goOn);
#else
  MainLoop(state_->window.get(), state_->painter, state_->speaker, state_->loss, engine).Run(goOn);
#endif
}

std::string Window::Language() const {
  const Owned<SDL_Locale> locales(SDL_GetPreferredLocales());
  if (!locales || !locales->language) return "";
  const std::string language = locales->language;
  return language == "C" || language == "POSIX" ? "" : language;
}

bool Window::OpenLink(const std::string& url) {
#ifdef __EMSCRIPTEN__
  browser::OpenLink(url);
  return true;
#else
  // The desktop's opener program takes the link. SDL counts the link as opened once that program has been started,
  // even when there is no such program, so look for it first.
  const char* searchPath = std::getenv("PATH");
  if (!FindProgram(kLinkOpener, searchPath ? searchPath : "")) return false;
  return SDL_OpenURL(url.c_str()) == 0;
#endif
}

bool Window::SaveScreenshot(Engine& engine, const std::filesystem::path& file) {
  return state_->painter.SaveScreenshot(engine, file);
}

float Window::PrepareArt() { return state_->warmup.Advance(Size().y); }

}  // namespace dustwell
