#pragma once

#include <vector>

#include "platform/sdl/rendering.h"

namespace dustwell {

/// The heat haze: catches what is drawn in a texture, and puts that on the screen through a wavering grid.
class Shimmer {
 public:
  explicit Shimmer(SDL_Renderer* renderer);

  /// Does nothing at a magnitude too small to see.
  void Begin(Vec2 screen, float magnitude, float seconds);
  void End();

 private:
  SDL_Renderer* renderer_;
  RenderTarget target_;
  bool affordable_;
  bool catching_ = false;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> triangles_;
};

}  // namespace dustwell
