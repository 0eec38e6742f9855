#pragma once

#include <initializer_list>
#include <utility>

#include "platform/scene/painter.h"
#include "platform/sdl/handles.h"
#include "platform/sdl/texture_atlas.h"
#include "platform/sdl/texture_cache.h"

namespace dustwell {

/// Draws rounded boxes on whole pixels: plain rectangles, with the quarters of an antialiased ring for corners. Both
/// come from pictures in the atlas, so that boxes, texts and icons are drawn from one texture.
class BoxBrush {
 public:
  BoxBrush(SDL_Renderer* renderer, TextureAtlas& atlas) : renderer_(renderer), atlas_(atlas) {}

  void NextFrame() { rings_.NextFrame(); }
  void Draw(Rect area, const BoxPaint& paint);

 private:
  void Fill(SDL_Rect box, int radius, Color color);
  void Outline(SDL_Rect box, int radius, int thickness, Color color);
  void DrawCorners(SDL_Rect box, int radius, int thickness, Color color);
  void FillRects(std::initializer_list<SDL_Rect> rects, Color color);

  SDL_Renderer* renderer_;
  TextureAtlas& atlas_;
  AtlasSlot white_;
  TextureCache<std::pair<int, int>, AtlasSlot> rings_;  ///< By radius and thickness.
};

}  // namespace dustwell
