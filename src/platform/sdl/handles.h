#pragma once

#include <SDL.h>

#include <memory>

namespace dustwell {

struct SdlRelease {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(SDL_Locale* locales) const { SDL_free(locales); }
  void operator()(Uint8* samples) const { SDL_FreeWAV(samples); }
};

/// Owns something that SDL made.
template <typename T>
using Owned = std::unique_ptr<T, SdlRelease>;

/// Keeps one of SDL's subsystems running, if it starts, and shuts SDL down after the last.
class Subsystem {
 public:
  explicit Subsystem(Uint32 flag) : flag_(flag), running_(SDL_InitSubSystem(flag) == 0) {}
  ~Subsystem() {
    if (running_) SDL_QuitSubSystem(flag_);
    if (SDL_WasInit(0) == 0) SDL_Quit();
  }
  Subsystem(const Subsystem&) = delete;
  Subsystem& operator=(const Subsystem&) = delete;

  bool running() const { return running_; }

 private:
  Uint32 flag_;
  bool running_;
};

}  // namespace dustwell
