#include "platform/sdl/window_loss.h"

#include <atomic>
#include <utility>

#if DUSTWELL_X11
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#endif

namespace dustwell {

#if DUSTWELL_X11
namespace {

// Xlib takes plain functions, for the whole process; there is one window.
std::atomic<XID> watched = 0;
std::atomic<bool> refused = false;
XErrorHandler otherErrors = nullptr;
XIOErrorHandler otherLosses = nullptr;
std::function<void()> leaveNow;

/// Requests for a window that has been destroyed fail, until the game has heard of it and while the window is taken
/// down; Xlib's own answer would be to end the process there and then.
int OnError(Display* display, XErrorEvent* error) {
  if (watched != 0 && error->resourceid == watched) {
    refused = true;
    return 0;
  }
  return otherErrors ? otherErrors(display, error) : 0;
}

/// No X call may be made any more, and Xlib ends the process once this returns.
int OnLoss(Display* display) {
  if (leaveNow) std::exchange(leaveNow, nullptr)();
  return otherLosses ? otherLosses(display) : 0;
}

}  // namespace

WindowLoss::WindowLoss() {
  otherErrors = XSetErrorHandler(OnError);
  otherLosses = XSetIOErrorHandler(OnLoss);
}

WindowLoss::~WindowLoss() {
  XSetErrorHandler(otherErrors);
  XSetIOErrorHandler(otherLosses);
  leaveNow = nullptr;
  watched = 0;
}

void WindowLoss::Watch(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  watched = info.info.x11.window;
  refused = false;
  // The window's destruction comes as a raw event, which SDL passes on only when asked to.
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

void WindowLoss::OnConnectionLost(std::function<void()> leave) { leaveNow = std::move(leave); }

bool WindowLoss::Gone(const SDL_Event& event) const {
  if (event.type != SDL_SYSWMEVENT || event.syswm.msg->subsystem != SDL_SYSWM_X11) return false;
  const XEvent& x = event.syswm.msg->msg.x11.event;
  return x.type == DestroyNotify && x.xdestroywindow.window == watched;
}

bool WindowLoss::Gone() const { return refused; }

#else

WindowLoss::WindowLoss() = default;
WindowLoss::~WindowLoss() = default;
void WindowLoss::Watch(SDL_Window* /*window*/) {}
void WindowLoss::OnConnectionLost(std::function<void()> /*leave*/) {}
bool WindowLoss::Gone(const SDL_Event& /*event*/) const { return false; }
bool WindowLoss::Gone() const { return false; }

#endif

}  // namespace dustwell
