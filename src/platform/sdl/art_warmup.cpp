/*
 * Lists the SVG files of six folders once, then walks that list with two indices. `requested_`
 * runs ahead and hands pictures to the cache's workers, while `ready_` follows past the finished
 * ones, so the list's order is also the loading order.
 */
#include "platform/sdl/art_warmup.h"

#include <array>

namespace dustwell {
namespace {

constexpr std::string_view kIconFolder = "icons";
constexpr std::array<std::string_view, 6> kFolders{"ground", "buildings", "deposits", "people", "effects", kIconFolder};

constexpr float kUsualViewHeight = 12;  ///< World units.
constexpr float kUsualIconsPerScreenHeight = 16;
/// Few enough that a picture the loading screen asks for doesn't queue for long.
constexpr std::size_t kMostPending = 32;

}  // namespace

ArtWarmup::ArtWarmup(ArtCache& cache) : cache_(cache) {
  for (const std::string_view folder : kFolders) {
    std::error_code error;
    for (const auto& file : std::filesystem::directory_iterator(cache.folder() / folder, error)) {
      if (file.path().extension() != ".svg") continue;
      items_.push_back({(folder / file.path().stem()).generic_string(), folder == kIconFolder});
    }
  }
}

float ArtWarmup::Advance(float screenHeight) {
  if (ready_ == items_.size()) return 1;
  cache_.Collect();
  for (; requested_ < items_.size() && cache_.pendingCount() < kMostPending; ++requested_) {
    const Item& item = items_[requested_];
    Art* art = cache_.Find(item.sprite);
    if (!art || !art->rasters.empty()) continue;
    // At a screen height of 960, an icon is made 60 pixels wide, and a world unit counts as 80
    // pixels.
    cache_.Request(*art, item.icon ? art->ExactWidth(screenHeight / kUsualIconsPerScreenHeight)
                                   : art->SteppedWidth(screenHeight / kUsualViewHeight / kArtPixelsPerUnit));
  }
  // Stops at the first picture still being made. One that can't be loaded, or that failed, counts
  // as ready, so the result still reaches 1.
  for (; ready_ < requested_; ++ready_) {
    const Art* art = cache_.Find(items_[ready_].sprite);
    if (art && art->rasters.empty() && art->pending.valid()) break;
  }
  return static_cast<float>(ready_) / static_cast<float>(items_.size());
}

}  // namespace dustwell
