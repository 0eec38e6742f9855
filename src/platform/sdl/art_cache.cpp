/*
 * Keeps pictures rasterized at the widths they are drawn at, and makes new widths on a worker
 * pool. `Find` loads a picture, `Get` requests the wanted width and meanwhile gives the nearest
 * one there is, and finished work enters through `CollectBy` and `Store`. `NextFrame` must run
 * once per frame: it collects what is done, frees old sizes and renews the waiting time.
 * `pending_` holds the pictures with a raster under way, each with a valid future.
 */
#include "platform/sdl/art_cache.h"

#include <SDL_image.h>

#include <algorithm>
#include <utility>

#include "platform/base/log.h"
#include "platform/sdl/filled_parts.h"
#include "platform/sdl/rendering.h"

namespace dustwell {
namespace {

// Neighbouring steps differ by a factor of about 1.26, the cube root of 2.
constexpr float kStepsPerDoubling = 3;
constexpr float kLongestSteppedSide = 1024;
constexpr float kLongestExactSide = 4096;

/// How long one frame may wait in all for pictures that have no stand-in.
constexpr std::chrono::milliseconds kWaitPerFrame{4};
constexpr std::uint64_t kSpareSizeFrames = 600;
/// What the last frame drew stays even beyond this.
constexpr float kBudgetBytes = 48 << 20;

// The limit holds for the longer side: a shape of 200 by 400 with a limit of 1024 gets a width of
// at most 512. The result is at least 1.
int LimitWidth(float width, Vec2 shape, float longestSide) {
  return std::max(1, RoundToPixel(std::min(width, longestSide * shape.x / std::max(shape.x, shape.y))));
}

float Bytes(const Raster& raster) { return raster.textureSize.x * raster.textureSize.y * sizeof(SDL_Color); }

Raster* Nearest(Art& art, int width) {
  const auto nearest = std::min_element(art.rasters.begin(), art.rasters.end(), [&](const Raster& a, const Raster& b) {
    return std::abs(a.width - width) < std::abs(b.width - width);
  });
  return nearest == art.rasters.end() ? nullptr : &*nearest;
}

bool Has(const Art& art, int width) {
  return std::any_of(art.rasters.begin(), art.rasters.end(),
                     [&](const Raster& raster) { return raster.width == width; });
}

}  // namespace

int Art::SteppedWidth(float scale) const {
  // Rounds up to the next step, so that a small zoom needs no new raster: a scale of 1.1 becomes
  // about 1.26. The scale must be above 0 for the logarithm.
  const float stepped = std::exp2(std::ceil(std::log2(scale) * kStepsPerDoubling) / kStepsPerDoubling);
  return LimitWidth(artwork->box.size.x * stepped, artwork->box.size, kLongestSteppedSide);
}

int Art::ExactWidth(float pixels) const { return LimitWidth(pixels, artwork->box.size, kLongestExactSide); }

ArtCache::ArtCache(SDL_Renderer* renderer, std::filesystem::path folder)
    : folder_(std::move(folder)), atlas_(renderer) {
  IMG_Init(IMG_INIT_PNG);  // Left to the first use, it could run on two workers at once.
}

void ArtCache::NextFrame() {
  // Precedes the count of the new frame, so that what arrives now is marked with the frame just
  // drawn and outlasts the clean-up below.
  Collect();
  if (std::exchange(grown_, false) || frame_ % kSpareSizeFrames == 0) {
    DropSpareSizes();
    DropOldestOverBudget();
  }
  ++frame_;
  waitLeft_ = kWaitPerFrame;
}

Art* ArtCache::Find(const Sprite& sprite) {
  if (sprite.empty()) return nullptr;
  const auto [entry, isNew] = arts_.try_emplace(sprite);
  Art& art = entry->second;
  if (sprite.ends_with(".png")) {
    // These are the game's own screenshots, which it writes over.
    std::error_code error;
    const auto written = std::filesystem::last_write_time(sprite, error);
    if (isNew || written != art.written) Load(art, sprite);
    // Set after `Load`, which replaces the whole `Art`. A missing file gives the same error time
    // on each call, so it is tried again only once it appears.
    art.written = written;
  } else if (isNew) {
    Load(art, folder_ / (sprite + ".svg"));
  }
  return art.artwork ? &art : nullptr;
}

const Raster* ArtCache::Get(Art& art, int width) {
  // When patient, the exact width is made here on the calling thread, and `Request` then finds
  // nothing to do.
  if (patient && !Has(art, width)) Store(art, width, art.artwork->Rasterize(width));
  Request(art, width);
  if (art.rasters.empty()) {
    const Clock::time_point deadline = Clock::now() + waitLeft_;
    CollectBy(art, deadline);
    // Pictures share the frame's wait: if the first takes 3 of the 4 ms, 1 is left for the next.
    // Once it is used up, `CollectBy` merely looks whether the work is done.
    waitLeft_ = deadline - Clock::now();
  }

  Raster* raster = Nearest(art, width);
  if (!raster) return nullptr;
  raster->lastFrame = frame_;
  return raster->picture.texture() ? raster : nullptr;
}

void ArtCache::Request(Art& art, int width) {
  // One raster per picture is under way at a time. Another width asked for meanwhile isn't queued;
  // a later `Get` asks again.
  if (art.pending.valid() || Has(art, width)) return;
  art.pending = pool_.Rasterize(art.artwork, width);
  art.pendingWidth = width;
  pending_.push_back(&art);
}

void ArtCache::Collect(std::chrono::milliseconds wait) {
  const Clock::time_point deadline = Clock::now() + wait;
  // Goes through a copy, because `CollectBy` erases from `pending_`.
  for (Art* art : std::vector(pending_)) CollectBy(*art, deadline);
}

void ArtCache::Load(Art& art, const std::filesystem::path& file) {
  // The new `Art` has no valid future, and waiting on that in `CollectBy` would be undefined.
  std::erase(pending_, &art);
  art = {.artwork = Artwork::Load(file)};
  if (!art.artwork) LogError("Can't load the picture " + file.string());
}

void ArtCache::CollectBy(Art& art, Clock::time_point deadline) {
  if (art.pending.wait_until(deadline) != std::future_status::ready) return;
  Store(art, art.pendingWidth, art.pending.get());
  std::erase(pending_, &art);
}

void ArtCache::Store(Art& art, int width, const Owned<SDL_Surface>& image) {
  // A patient `Get` may have stored this width while a worker was still busy with it.
  if (Has(art, width)) return;
  // A failed image leaves an entry as well, so that `Has` keeps `Request` from trying that width
  // again every frame.
  art.rasters.push_back({.width = width, .lastFrame = frame_});
  if (!image) return;

  Raster& raster = art.rasters.back();
  raster.picture = atlas_.Add(*image);
  if (drawParts) {
    // Starts at the fourth byte of the first pixel, the alpha in an `SDL_Color`, and steps from
    // pixel to pixel.
    raster.parts = FilledParts(image->w, image->h, static_cast<const std::uint8_t*>(image->pixels) + 3,
                               static_cast<int>(sizeof(SDL_Color)), image->pitch);
  }
  raster.textureSize = ToVec2(image->w, image->h);
  grown_ = true;
}

/// The size that was drawn last is no spare: it stands in when the picture comes back.
void ArtCache::DropSpareSizes() {
  for (auto& [name, art] : arts_) {
    if (art.rasters.size() < 2) continue;
    const std::uint64_t latest =
        std::max_element(art.rasters.begin(), art.rasters.end(), [](const Raster& a, const Raster& b) {
          return a.lastFrame < b.lastFrame;
        })->lastFrame;
    std::erase_if(art.rasters, [&](const Raster& raster) {
      return raster.lastFrame < latest && frame_ - raster.lastFrame > kSpareSizeFrames;
    });
  }
}

void ArtCache::DropOldestOverBudget() {
  std::vector<const Raster*> rasters;
  for (const auto& [name, art] : arts_) {
    for (const Raster& raster : art.rasters) rasters.push_back(&raster);
  }
  std::sort(rasters.begin(), rasters.end(),
            [](const Raster* a, const Raster* b) { return a->lastFrame > b->lastFrame; });

  float bytes = 0;
  const auto firstOver = std::find_if(rasters.begin(), rasters.end(), [&](const Raster* raster) {
    bytes += Bytes(*raster);
    return bytes > kBudgetBytes && raster->lastFrame < frame_;
  });
  if (firstOver == rasters.end()) return;
  // Everything as old as the first raster over budget goes with it: of 30, 15 and 10 MiB, the last
  // two drawn in the same earlier frame, both of those go, though 45 would fit.
  const std::uint64_t cutoff = (*firstOver)->lastFrame;
  for (auto& entry : arts_) {
    std::erase_if(entry.second.rasters, [&](const Raster& raster) { return raster.lastFrame <= cutoff; });
  }
}

}  // namespace dustwell
