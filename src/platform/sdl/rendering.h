#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

#include "platform/base/math.h"
#include "platform/sdl/handles.h"

namespace dustwell {

inline int RoundToPixel(float length) { return static_cast<int>(std::lround(length)); }
inline Vec2 ToVec2(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }
/// Rounds each edge, so that rectangles that touch still do.
SDL_Rect SnapToPixels(Rect area);
SDL_Color ToBytes(Color color);

/// Null when the window can't have a renderer with those flags.
Owned<SDL_Renderer> CreateRenderer(SDL_Window* window, Uint32 flags);
/// Of the current target, in pixels.
Vec2 OutputSize(SDL_Renderer* renderer);
/// Returns once everything sent to the renderer so far has been drawn.
void AwaitDrawing(SDL_Renderer* renderer);
/// False for SDL's own software renderer, which draws triangles without smoothing.
bool IsAccelerated(SDL_Renderer* renderer);

/// Where the renderer's driver draws on the CPU, as Mesa's software rasterisers do, it draws what it is sent on
/// threads of its own, once it is told to start or must show or read something. `Now` tells it to start on all that
/// has been sent, so that its threads draw the first of a frame while the rest is sent. Elsewhere it does nothing:
/// a GPU that draws the screen in tiles would store the frame so far and load it again.
class EarlyStart {
 public:
  explicit EarlyStart(SDL_Renderer* renderer);

  /// Whether the driver draws on the CPU.
  bool onCpu() const { return flush_ != nullptr; }
  void Now() const;

 private:
  SDL_Renderer* renderer_;
  void (*flush_)() = nullptr;
};

/// A white picture whose alpha is `coverage`, row by row, for drawing at its own size in any tint.
Owned<SDL_Surface> CreateMask(int width, std::span<const std::uint8_t> coverage);
void Tint(SDL_Texture* texture, Color color);
/// Tints the texture and has it laid over what lies beneath.
void TintOver(SDL_Texture* texture, Color color);

/// An opaque texture to draw into.
class RenderTarget {
 public:
  explicit RenderTarget(SDL_Renderer* renderer) : renderer_(renderer) {}

  /// Sends all drawing here until `End`. False when there can be no texture of that size.
  bool Begin(Vec2 size);
  void End() { SDL_SetRenderTarget(renderer_, previous_); }
  /// Between `Begin` and `End`.
  bool SavePng(const std::filesystem::path& file) const;

  SDL_Texture* texture() const { return texture_.get(); }

 private:
  SDL_Renderer* renderer_;
  Owned<SDL_Texture> texture_;
  Vec2 size_;
  SDL_Texture* previous_ = nullptr;
};

}  // namespace dustwell
