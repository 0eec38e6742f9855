#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/base/math.h"
#include "platform/sdl/handles.h"

namespace dustwell {

/// An SVG or PNG file in memory. It never changes, so any thread may rasterise it.
struct Artwork {
  /// Null when the file is missing or doesn't give its size.
  static std::shared_ptr<const Artwork> Load(const std::filesystem::path& file);

  /// RGBA with straight alpha, keeping the shape: the last row and column may be partly spare. Null on failure.
  Owned<SDL_Surface> Rasterize(int width) const;
  /// How much of such a raster the picture takes up.
  Vec2 SizeAt(int width) const { return box.size * (static_cast<float>(width) / box.size.x); }

  std::string bytes;
  bool isPng = false;
  Rect box;  ///< Art pixels, around the picture's origin.
};

}  // namespace dustwell
