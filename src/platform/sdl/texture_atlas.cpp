/*
 * Stores pictures either inside shared page textures or in textures of their own, and hands each
 * out as a slot that owns its place. Adding tries the packer of each page in turn, opens a new
 * page when none has room, and falls back to a separate texture whenever packing or uploading
 * fails. A slot keeps a pointer to its atlas and a page index, so the atlas must stay alive until
 * its packed slots are gone.
 */
#include "platform/sdl/texture_atlas.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace dustwell {
namespace {

/// Around each picture, a copy of its outermost pixels, so that smoothing at its edge mixes in nothing of its
/// neighbours, as at the edge of a texture of its own.
constexpr int kBorder = 1;

/// The picture with its border.
Owned<SDL_Surface> Bordered(const SDL_Surface& image) {
  // A 30 x 20 picture becomes 32 x 22. It must hold at least one pixel and be 32-bit, since rows
  // are copied as whole `Uint32` values; `Add` checks both first.
  const int width = image.w + 2 * kBorder;
  const int height = image.h + 2 * kBorder;
  Owned<SDL_Surface> framed(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
  if (!framed) return nullptr;
  const auto row = [](const SDL_Surface& surface, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface.pixels) + y * surface.pitch);
  };
  for (int y = 0; y < height; ++y) {
    // Clamping repeats the first and last rows: for a height of 20, rows 0 and 21 of the frame
    // read rows 0 and 19.
    const Uint32* from = row(image, std::clamp(y - kBorder, 0, image.h - 1));
    Uint32* to = row(*framed, y);
    std::fill_n(to, kBorder, from[0]);
    std::copy_n(from, image.w, to + kBorder);
    std::fill_n(to + kBorder + image.w, kBorder, from[image.w - 1]);
  }
  return framed;
}

}  // namespace

AtlasSlot::AtlasSlot(AtlasSlot&& other) noexcept { *this = std::move(other); }

AtlasSlot& AtlasSlot::operator=(AtlasSlot&& other) noexcept {
  if (this == &other) return *this;
  Release();
  // Emptying the other slot's pointer keeps its destructor from giving the same area back a second
  // time.
  atlas_ = std::exchange(other.atlas_, nullptr);
  page_ = other.page_;
  taken_ = other.taken_;
  own_ = std::move(other.own_);
  texture_ = std::exchange(other.texture_, nullptr);
  area_ = other.area_;
  return *this;
}

AtlasSlot::~AtlasSlot() { Release(); }

void AtlasSlot::Release() {
  if (atlas_) std::exchange(atlas_, nullptr)->Release(page_, taken_);
  own_.reset();
  texture_ = nullptr;
}

AtlasSlot TextureAtlas::Add(SDL_Surface& image) {
  if (image.w <= 0 || image.h <= 0 || std::max(image.w, image.h) > largestPacked ||
      image.format->format != SDL_PIXELFORMAT_RGBA32) {
    return OwnTexture(image);
  }
  const int width = image.w + 2 * kBorder;
  const int height = image.h + 2 * kBorder;
  std::optional<PackedArea> taken;
  // The search leaves the area in `taken` as it stops, so a page that is found has already
  // reserved it.
  auto page = std::find_if(pages_.begin(), pages_.end(),
                           [&](Page& each) { return (taken = each.packer.Take(width, height)).has_value(); });
  if (page == pages_.end()) {
    page = pages_.insert(pages_.end(), Page{});
    taken = page->packer.Take(width, height);
    if (!taken) return OwnTexture(image);
  }
  if (!page->texture) {
    page->texture.reset(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kPageSide, kPageSide));
    SDL_SetTextureScaleMode(page->texture.get(), SDL_ScaleModeLinear);
  }
  const Owned<SDL_Surface> framed = Bordered(image);
  const SDL_Rect place{taken->x, taken->y, width, height};
  if (!page->texture || !framed || SDL_UpdateTexture(page->texture.get(), &place, framed->pixels, framed->pitch) != 0) {
    // The reservation is undone, or the area would stay blocked with no slot to return it.
    page->packer.Give(*taken);
    return OwnTexture(image);
  }
  AtlasSlot slot;
  slot.atlas_ = this;
  // An index stays right when `pages_` grows and moves its elements, where a pointer to the page
  // would not.
  slot.page_ = static_cast<int>(page - pages_.begin());
  slot.taken_ = *taken;
  slot.texture_ = page->texture.get();
  // Drawing must leave the border out: with 32 x 22 taken at (0, 0), the area is (1, 1, 30, 20).
  slot.area_ = {taken->x + kBorder, taken->y + kBorder, image.w, image.h};
  return slot;
}

AtlasSlot TextureAtlas::OwnTexture(SDL_Surface& image) const {
  AtlasSlot slot;
  slot.own_.reset(SDL_CreateTextureFromSurface(renderer_, &image));
  if (!slot.own_) return slot;
  SDL_SetTextureScaleMode(slot.own_.get(), SDL_ScaleModeLinear);
  slot.texture_ = slot.own_.get();
  slot.area_ = {0, 0, image.w, image.h};
  return slot;
}

void TextureAtlas::Release(int index, const PackedArea& taken) {
  Page& page = pages_[static_cast<std::size_t>(index)];
  page.packer.Give(taken);
  if (!page.packer.empty()) return;
  // One empty page stays for what comes next; the memory of any other goes back.
  const bool anotherEmpty = std::any_of(pages_.begin(), pages_.end(), [&](const Page& other) {
    return &other != &page && other.packer.empty() && other.texture;
  });
  // Only the texture goes. The page stays in `pages_`, so the indexes in other slots still hold,
  // and `Add` makes a new texture when the page is next used.
  if (anotherEmpty) page.texture.reset();
}

}  // namespace dustwell
