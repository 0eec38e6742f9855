#pragma once

#include <chrono>

#include "platform/base/string_map.h"
#include "platform/scene/painter.h"
#include "platform/sdl/raster_pool.h"
#include "platform/sdl/texture_atlas.h"

namespace dustwell {

/// A picture at one size.
struct Raster {
  AtlasSlot picture;              ///< Holds no texture when it could not be made.
  std::vector<PackedArea> parts;  ///< Where there is something to draw, when it pays to draw only that.
  int width = 0;                  ///< As asked for.
  Vec2 textureSize;
  std::uint64_t lastFrame = 0;
};

/// A picture with all the sizes of it that are in memory.
struct Art {
  std::shared_ptr<const Artwork> artwork;
  std::filesystem::file_time_type written;
  std::vector<Raster> rasters;
  std::future<Owned<SDL_Surface>> pending;
  int pendingWidth = 0;

  /// The width for a picture that keeps changing size: the next of a few steps up, and never huge.
  int SteppedWidth(float scale) const;
  /// The width for a picture that is to be drawn pixel for pixel.
  int ExactWidth(float pixels) const;
};

/// Loads pictures, turns them into textures at the sizes asked for, and drops the textures that are out of use.
class ArtCache {
 public:
  ArtCache(SDL_Renderer* renderer, std::filesystem::path folder);

  /// Makes `Get` rasterise on the spot, however long that takes.
  bool patient = false;

  const std::filesystem::path& folder() const { return folder_; }
  std::size_t pendingCount() const { return pending_.size(); }
  TextureAtlas& atlas() { return atlas_; }
  /// Off, every picture is drawn whole, even where it is clear (to compare).
  bool drawParts = true;

  void NextFrame();
  /// Null for a picture that can't be loaded, which is logged once.
  Art* Find(const Sprite& sprite);
  /// The raster of that width or, while a worker makes it, the nearest one. Null when there is none yet. Good until
  /// the next call.
  const Raster* Get(Art& art, int width);
  /// Has a worker make that size, unless one is busy with the picture.
  void Request(Art& art, int width);
  /// Takes in what the workers have made, waiting at most that long for the rest.
  void Collect(std::chrono::milliseconds wait = {});

 private:
  using Clock = std::chrono::steady_clock;

  void Load(Art& art, const std::filesystem::path& file);
  void CollectBy(Art& art, Clock::time_point deadline);
  void Store(Art& art, int width, const Owned<SDL_Surface>& image);
  void DropSpareSizes();
  void DropOldestOverBudget();

  std::filesystem::path folder_;
  TextureAtlas atlas_;  ///< Before the pictures, which give their places back to it.
  StringMap<Art> arts_;
  std::vector<Art*> pending_;
  std::uint64_t frame_ = 0;
  bool grown_ = false;
  Clock::duration waitLeft_{};
  RasterPool pool_;
};

}  // namespace dustwell
