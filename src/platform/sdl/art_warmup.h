#pragma once

#include "platform/sdl/art_cache.h"

namespace dustwell {

/// Has the art of the map and the icons rasterised ahead of need, a few pictures at a time. The sizes are guesses:
/// what matters is that every picture has a stand-in from the first frame on.
class ArtWarmup {
 public:
  explicit ArtWarmup(ArtCache& cache);

  /// Returns how much is ready, 0..1.
  float Advance(float screenHeight);

 private:
  struct Item {
    Sprite sprite;
    bool icon = false;
  };

  ArtCache& cache_;
  std::vector<Item> items_;
  std::size_t requested_ = 0;
  std::size_t ready_ = 0;
};

}  // namespace dustwell
