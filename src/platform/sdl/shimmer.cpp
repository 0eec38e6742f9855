/*
 * Begin turns drawing aside into a texture and lays out the grid for that moment, and End draws
 * the texture through the grid. The grid's points stay put on the screen, and only the places they
 * sample from waver.
 */
#include "platform/sdl/shimmer.h"

#include <utility>

namespace dustwell {
namespace {

constexpr int kColumns = 12;
constexpr int kRows = 30;
constexpr float kLeastVisiblePixels = 0.05f;

/// Ripples that climb the screen, within -1..1 each way. `place` is 0..1 across the screen.
Vec2 Ripple(Vec2 place, float seconds) {
  const float sway = std::sin(place.x * 11 + seconds * 0.9f);
  // The weights 0.6 and 0.4 add up to 1, which keeps the sum within -1..1.
  return {0.6f * std::sin(place.y * 38 + seconds * 4.1f + sway * 1.5f) + 0.4f * std::sin(place.y * 17 + seconds * 2.3f),
          std::sin(place.y * 26 + place.x * 14 + seconds * 3.2f)};
}

}  // namespace

// The software renderer doesn't filter triangles, so the haze would be slow and jagged there.
Shimmer::Shimmer(SDL_Renderer* renderer)
    : renderer_(renderer), target_(renderer), affordable_(IsAccelerated(renderer)) {
  // Each row has 13 points, so the cell at row 1, column 0 has the corners 13, 14, 26 and 27.
  // Begin has to add its points in this same order, row by row.
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      const int top = row * (kColumns + 1) + column;
      const int bottom = top + kColumns + 1;
      triangles_.insert(triangles_.end(), {top, top + 1, bottom, bottom, top + 1, bottom + 1});
    }
  }
}

void Shimmer::Begin(Vec2 screen, float magnitude, float seconds) {
  // The target is begun last, so that drawing isn't turned aside for a haze that won't be shown.
  catching_ = affordable_ && std::abs(magnitude) * screen.x > kLeastVisiblePixels && target_.Begin(screen);
  if (!catching_) return;

  vertices_.clear();
  for (int row = 0; row <= kRows; ++row) {
    for (int column = 0; column <= kColumns; ++column) {
      const Vec2 place{static_cast<float>(column) / kColumns, static_cast<float>(row) / kRows};
      const Vec2 freedom = ToVec2(column % kColumns != 0, row % kRows != 0);  // The edges stay on the screen's.
      const Vec2 source = place + Ripple(place, seconds) * freedom * magnitude;
      vertices_.push_back({{place.x * screen.x, place.y * screen.y}, {255, 255, 255, 255}, {source.x, source.y}});
    }
  }
}

void Shimmer::End() {
  // Reading the flag also clears it, so an End with nothing caught draws nothing.
  if (!std::exchange(catching_, false)) return;
  target_.End();
  SDL_RenderGeometry(renderer_, target_.texture(), vertices_.data(), static_cast<int>(vertices_.size()),
                     triangles_.data(), static_cast<int>(triangles_.size()));
}

}  // namespace dustwell
