#pragma once

#include <initializer_list>
#include <utility>

#include "platform/scene/painter.h"
#include "platform/sdl/handles.h"
#include "platform/sdl/texture_cache.h"

namespace dustwell {

/// Draws rounded boxes on whole pixels: plain rectangles, with the quarters of an antialiased ring for corners.
class BoxBrush {
 public:
  explicit BoxBrush(SDL_Renderer* renderer) : renderer_(renderer) {}

  void NextFrame() { rings_.NextFrame(); }
  void Draw(Rect area, const BoxPaint& paint);

 private:
  void Fill(SDL_Rect box, int radius, Color color);
  void Outline(SDL_Rect box, int radius, int thickness, Color color);
  void DrawCorners(SDL_Rect box, int radius, int thickness, Color color);
  void FillRects(std::initializer_list<SDL_Rect> rects, Color color);

  SDL_Renderer* renderer_;
  TextureCache<std::pair<int, int>, Owned<SDL_Texture>> rings_;  ///< By radius and thickness.
};

}  // namespace dustwell
