#include "platform/sdl/rendering.h"

#include <SDL_image.h>

#include <algorithm>
#include <string_view>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace dustwell {

SDL_Rect SnapToPixels(Rect area) {
  const int left = RoundToPixel(area.origin.x);
  const int top = RoundToPixel(area.origin.y);
  return {left, top, RoundToPixel(area.End().x) - left, RoundToPixel(area.End().y) - top};
}

SDL_Color ToBytes(Color color) {
  const auto byte = [](float channel) {
    return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Owned<SDL_Renderer> CreateRenderer(SDL_Window* window, Uint32 flags) {
#ifdef __GLIBC__
  // A software driver allocates megabytes for each frame and frees them after it. Handing them back to the system every
  // time made a busy screen three times as slow.
  mallopt(M_TRIM_THRESHOLD, 32 << 20);
  mallopt(M_TOP_PAD, 4 << 20);
#endif
  // Mesa's software rasteriser has a second way of drawing simple textured rectangles, meant to be the quicker, which
  // it takes for most of this game's pictures; here it is the slower: drawn on one core in turns, a night frame took a
  // median of 66 ms by it and 54 by the general way. Other drivers don't read the setting; one the player made stands.
  SDL_setenv("LP_PERF", "no_linear", 0);
  // Of the drivers it is the quickest without a GPU. Naming a driver switches batching off unless that is asked for.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  return Owned<SDL_Renderer>(SDL_CreateRenderer(window, -1, flags | SDL_RENDERER_TARGETTEXTURE));
}

Vec2 OutputSize(SDL_Renderer* renderer) {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer, &width, &height);
  return ToVec2(width, height);
}

void AwaitDrawing(SDL_Renderer* renderer) {
  // Reading a pixel back is the only way to have SDL wait for the drawing.
  const SDL_Rect corner{0, 0, 1, 1};
  SDL_Color pixel;
  SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

bool IsAccelerated(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_ACCELERATED) != 0;
}

EarlyStart::EarlyStart(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return;
  // Only these have a GL context to ask.
  const std::string_view name = info.name;
  if (name != "opengles2" && name != "opengl") return;
  constexpr unsigned kGlRenderer = 0x1F01;
  using GetString = const unsigned char* (*)(unsigned);
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* driver = getString ? getString(kGlRenderer) : nullptr;
  if (!driver) return;
  const std::string_view driverName = reinterpret_cast<const char*>(driver);
  if (driverName.starts_with("llvmpipe") || driverName.starts_with("softpipe")) {
    flush_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFlush"));
  }
}

void EarlyStart::Now() const {
  if (!flush_) return;
  SDL_RenderFlush(renderer_);
  flush_();
}

Owned<SDL_Surface> CreateMask(int width, std::span<const std::uint8_t> coverage) {
  if (coverage.empty() || width <= 0) return nullptr;
  const int height = static_cast<int>(coverage.size()) / width;
  Owned<SDL_Surface> mask(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
  if (!mask) return nullptr;
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<SDL_Color*>(static_cast<Uint8*>(mask->pixels) + y * mask->pitch);
    const auto alphas = coverage.subspan(static_cast<std::size_t>(y) * width, static_cast<std::size_t>(width));
    std::transform(alphas.begin(), alphas.end(), row, [](Uint8 alpha) { return SDL_Color{255, 255, 255, alpha}; });
  }
  return mask;
}

void Tint(SDL_Texture* texture, Color color) {
  const SDL_Color bytes = ToBytes(color);
  SDL_SetTextureColorMod(texture, bytes.r, bytes.g, bytes.b);
  SDL_SetTextureAlphaMod(texture, bytes.a);
}

void TintOver(SDL_Texture* texture, Color color) {
  Tint(texture, color);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
}

bool RenderTarget::Begin(Vec2 size) {
  if (!texture_ || size != size_) {
    size_ = size;
    texture_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, RoundToPixel(size.x),
                                     RoundToPixel(size.y)));
    SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeLinear);
  }
  previous_ = SDL_GetRenderTarget(renderer_);
  return texture_ && SDL_SetRenderTarget(renderer_, texture_.get()) == 0;
}

bool RenderTarget::SavePng(const std::filesystem::path& file) const {
  const Owned<SDL_Surface> image(
      SDL_CreateRGBSurfaceWithFormat(0, RoundToPixel(size_.x), RoundToPixel(size_.y), 24, SDL_PIXELFORMAT_RGB24));
  return image && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, image->pixels, image->pitch) == 0 &&
         IMG_SavePNG(image.get(), file.string().c_str()) == 0;
}

}  // namespace dustwell
