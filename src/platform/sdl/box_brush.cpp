/*
 * Builds a box from texture copies: rectangles for the straight parts and four quarters of a ring
 * for the corners. `Draw` snaps and limits the measures first, and the parts rely on those limits
 * to meet without overlapping, since a translucent colour would show darker or denser where two
 * copies met. The masks are made on first use and tinted before they are copied.
 */
#include "platform/sdl/box_brush.h"

#include <algorithm>
#include <vector>

#include "platform/sdl/rendering.h"

namespace dustwell {
namespace {

/// A ring as thick as its radius is a disc.
std::vector<std::uint8_t> RingCoverage(int radius, int thickness) {
  std::vector<std::uint8_t> coverage;
  const Vec2 center = ToVec2(radius, radius) - Vec2{0.5f, 0.5f};
  for (int y = 0; y < 2 * radius; ++y) {
    for (int x = 0; x < 2 * radius; ++x) {
      const float distance = Distance(ToVec2(x, y), center);
      // Coverage falls from 1 to 0 over one pixel around the edge: for radius 8 it is 1 at
      // distance 7.5, a half at 8 and 0 at 8.5.
      const auto disc = [&](int r) { return std::clamp(static_cast<float>(r) + 0.5f - distance, 0.0f, 1.0f); };
      coverage.push_back(static_cast<std::uint8_t>(std::lround((disc(radius) - disc(radius - thickness)) * 255)));
    }
  }
  return coverage;
}

}  // namespace

void BoxBrush::Draw(Rect area, const BoxPaint& paint) {
  const SDL_Rect box = SnapToPixels(area);
  if (SDL_RectEmpty(&box)) return;
  // Neither radius nor thickness may pass half the shorter side, or opposite corners and edges
  // would overlap.
  const int half = std::min(box.w, box.h) / 2;
  const int radius = std::clamp(RoundToPixel(paint.radius), 0, half);
  const bool bordered = paint.borderWidth > 0 && paint.border.a > 0;
  const int thickness = bordered ? std::min(std::max(RoundToPixel(paint.borderWidth), 1), half) : 0;

  // Under a solid border the fill stops short, or it would show through the border's soft outer edge.
  const int inset = thickness > 0 && paint.border.a >= 1 ? std::max(1, thickness - 1) : 0;
  if (paint.fill.a > 0) {
    // The radius shrinks with the inset to keep both curves around one centre: radius 8 with a
    // solid border of 3 gives inset 2 and a fill radius of 6.
    Fill({box.x + inset, box.y + inset, box.w - 2 * inset, box.h - 2 * inset}, std::max(0, radius - inset), paint.fill);
  }
  // A rounded corner is at least as large as the border is thick, or gaps would open between the
  // ring and the sides. Square corners stay at 0 and need no ring.
  if (thickness > 0) Outline(box, radius > 0 ? std::max(radius, thickness) : 0, thickness, paint.border);
}

void BoxBrush::Fill(SDL_Rect box, int radius, Color color) {
  FillRects({{box.x + radius, box.y, box.w - 2 * radius, radius},
             {box.x, box.y + radius, box.w, box.h - 2 * radius},
             {box.x + radius, box.y + box.h - radius, box.w - 2 * radius, radius}},
            color);
  DrawCorners(box, radius, radius, color);
}

void BoxBrush::Outline(SDL_Rect box, int radius, int thickness, Color color) {
  // The sides begin below the corners or, when these are square, below the top edge, so no pixel
  // is covered twice.
  const int sideStart = std::max(radius, thickness);
  FillRects({{box.x + radius, box.y, box.w - 2 * radius, thickness},
             {box.x + radius, box.y + box.h - thickness, box.w - 2 * radius, thickness},
             {box.x, box.y + sideStart, thickness, box.h - 2 * sideStart},
             {box.x + box.w - thickness, box.y + sideStart, thickness, box.h - 2 * sideStart}},
            color);
  DrawCorners(box, radius, thickness, color);
}

void BoxBrush::DrawCorners(SDL_Rect box, int radius, int thickness, Color color) {
  if (radius == 0) return;
  const auto makeRing = [&] {
    const Owned<SDL_Surface> ring = CreateMask(2 * radius, RingCoverage(radius, thickness));
    return ring ? atlas_.Add(*ring) : AtlasSlot{};
  };
  // Colour is not part of the key, as the tint supplies it: one ring serves boxes of every colour.
  const AtlasSlot& ring = rings_.Find({radius, thickness}, makeRing);
  if (!ring.texture()) return;
  TintOver(ring.texture(), color);
  for (const int row : {0, 1}) {
    for (const int column : {0, 1}) {
      const SDL_Rect quarter{ring.area().x + column * radius, ring.area().y + row * radius, radius, radius};
      const SDL_Rect corner{box.x + column * (box.w - radius), box.y + row * (box.h - radius), radius, radius};
      SDL_RenderCopy(renderer_, ring.texture(), &quarter, &corner);
    }
  }
}

void BoxBrush::FillRects(std::initializer_list<SDL_Rect> rects, Color color) {
  // While there is no white texture, each call tries again to make it.
  if (!white_.texture()) {
    constexpr int kSide = 4;
    const Owned<SDL_Surface> white = CreateMask(kSide, std::vector<std::uint8_t>(kSide * kSide, SDL_ALPHA_OPAQUE));
    if (white) white_ = atlas_.Add(*white);
  }
  SDL_Texture* white = white_.texture();
  if (!white) return;
  TintOver(white, color);
  // The middle of the white, which smoothing leaves white.
  const SDL_Rect middle{white_.area().x + 1, white_.area().y + 1, 2, 2};
  for (const SDL_Rect& rect : rects) {
    if (!SDL_RectEmpty(&rect)) SDL_RenderCopy(renderer_, white, &middle, &rect);
  }
}

}  // namespace dustwell
