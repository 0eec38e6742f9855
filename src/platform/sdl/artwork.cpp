/*
 * Reads a picture file whole and takes its size from the header, without decoding it; the pixels
 * are made later, at the width asked for. An SVG is rasterised straight at that width, while a PNG
 * is decoded at its own size and then resized. `Load` rejects a box without a positive size, which
 * `SizeAt` relies on when it divides by the width.
 */
#include "platform/sdl/artwork.h"

#include <SDL_image.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/sdl/rendering.h"

namespace dustwell {
namespace {

Rect SvgBox(std::string_view svg) {
  constexpr std::string_view kAttribute = "viewBox=\"";
  const std::size_t start = svg.find(kAttribute);
  if (start == svg.npos) return {};
  svg.remove_prefix(start + kAttribute.size());
  std::istringstream numbers(std::string(svg.substr(0, svg.find('"'))));
  Rect box;
  numbers >> box.origin.x >> box.origin.y >> box.size.x >> box.size.y;
  return box;
}

// A PNG keeps its width and height as big-endian numbers from byte 16 on, hence the byte swap and
// the least length of 24.
Rect PngBox(std::string_view png) {
  constexpr std::size_t kSizeOffset = 16;
  Uint32 size[2];
  if (!png.starts_with("\x89PNG") || png.size() < kSizeOffset + sizeof size) return {};
  SDL_memcpy(size, png.data() + kSizeOffset, sizeof size);
  return {.size = {static_cast<float>(SDL_SwapBE32(size[0])), static_cast<float>(SDL_SwapBE32(size[1]))}};
}

/// Shrinks by half at most in each pass, since a longer stride would skip pixels.
Owned<SDL_Surface> Resize(Owned<SDL_Surface> image, int width, int height) {
  if (image) image.reset(SDL_ConvertSurfaceFormat(image.get(), SDL_PIXELFORMAT_RGBA32, 0));
  // From 1000 to 200 the widths are 500, 250 and 200; enlarging takes a single pass. If a surface
  // can't be made, `image` becomes null, which ends the loop and is returned.
  while (image && (image->w != width || image->h != height)) {
    Owned<SDL_Surface> next(SDL_CreateRGBSurfaceWithFormat(0, std::max(width, image->w / 2),
                                                           std::max(height, image->h / 2), 32, SDL_PIXELFORMAT_RGBA32));
    if (next) SDL_SoftStretchLinear(image.get(), nullptr, next.get(), nullptr);
    image = std::move(next);
  }
  return image;
}

/// Filtering mixes in the colour of clear pixels. The rasteriser colours those beside a shape but leaves the ones at
/// its corners black, so each clear pixel takes the colour of its most opaque neighbour.
void BleedColors(SDL_Surface& image) {
  const auto row = [&](int y) {
    return reinterpret_cast<SDL_Color*>(static_cast<Uint8*>(image.pixels) +
                                        std::clamp(y, 0, image.h - 1) * image.pitch);
  };
  for (int y = 0; y < image.h; ++y) {
    SDL_Color* const rows[] = {row(y - 1), row(y), row(y + 1)};
    for (int x = 0; x < image.w; ++x) {
      SDL_Color& pixel = rows[1][x];
      // This works in place because a recoloured pixel keeps alpha 0, so no later pixel can take
      // its colour from it.
      if (pixel.a != 0) continue;
      SDL_Color strongest = pixel;
      for (const SDL_Color* near : rows) {
        for (const int column : {std::max(x - 1, 0), x, std::min(x + 1, image.w - 1)}) {
          if (near[column].a > strongest.a) strongest = near[column];
        }
      }
      pixel = {strongest.r, strongest.g, strongest.b, 0};
    }
  }
}

}  // namespace

std::shared_ptr<const Artwork> Artwork::Load(const std::filesystem::path& file) {
  std::ostringstream contents;
  // A missing file leaves the contents empty, so the box is empty too and the result is null.
  contents << std::ifstream(file, std::ios::binary).rdbuf();
  Artwork artwork{.bytes = contents.str(), .isPng = file.extension() == ".png"};
  artwork.box = artwork.isPng ? PngBox(artwork.bytes) : SvgBox(artwork.bytes);
  if (artwork.box.size.x <= 0 || artwork.box.size.y <= 0) return nullptr;
  return std::make_shared<const Artwork>(std::move(artwork));
}

Owned<SDL_Surface> Artwork::Rasterize(int width) const {
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // Height 0 has SDL_image derive the height from the width.
  Owned<SDL_Surface> image(isPng ? IMG_LoadPNG_RW(stream) : IMG_LoadSizedSVG_RW(stream, width, 0));
  // These two loaders leave the stream open.
  SDL_RWclose(stream);
  if (isPng) return Resize(std::move(image), width, std::max(1, RoundToPixel(SizeAt(width).y)));
  if (image) BleedColors(*image);
  return image;
}

}  // namespace dustwell
