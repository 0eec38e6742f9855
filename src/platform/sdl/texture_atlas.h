#pragma once

#include <vector>

#include "platform/sdl/handles.h"
#include "platform/sdl/shelf_packer.h"

namespace dustwell {

class TextureAtlas;

/// Where one picture lies: on a page of an atlas, or in a texture of its own. Gives its place back when it goes.
class AtlasSlot {
 public:
  AtlasSlot() = default;
  AtlasSlot(AtlasSlot&& other) noexcept;
  AtlasSlot& operator=(AtlasSlot&& other) noexcept;
  AtlasSlot(const AtlasSlot&) = delete;
  AtlasSlot& operator=(const AtlasSlot&) = delete;
  ~AtlasSlot();

  /// Null when the picture could not be stored.
  SDL_Texture* texture() const { return texture_; }
  /// The picture's pixels within the texture.
  const SDL_Rect& area() const { return area_; }

 private:
  friend class TextureAtlas;
  void Release();

  TextureAtlas* atlas_ = nullptr;  ///< Null for a texture of its own.
  int page_ = 0;
  PackedArea taken_;  ///< On the page, with the border.
  Owned<SDL_Texture> own_;
  SDL_Texture* texture_ = nullptr;
  SDL_Rect area_{};
};

/// Packs pictures onto a few large textures, so that sprites, texts and boxes drawn one after another mostly share a
/// texture and the renderer sends them in one batch: a software driver spends longer on each change of texture than
/// on drawing a small sprite. Pictures too large for a page get a texture of their own.
class TextureAtlas {
 public:
  static constexpr int kPageSide = 2048;
  static constexpr int kLargestPacked = kPageSide / 4;

  explicit TextureAtlas(SDL_Renderer* renderer) : renderer_(renderer) {}
  TextureAtlas(const TextureAtlas&) = delete;
  TextureAtlas& operator=(const TextureAtlas&) = delete;

  /// Pictures with a longer side than this get a texture of their own; 0 gives every picture its own.
  int largestPacked = kLargestPacked;

  /// Copies the picture (32-bit RGBA) in. The slot holds no texture when not even one of its own could be made.
  AtlasSlot Add(SDL_Surface& image);

 private:
  friend class AtlasSlot;

  struct Page {
    Owned<SDL_Texture> texture;
    ShelfPacker packer{kPageSide};
  };

  AtlasSlot OwnTexture(SDL_Surface& image) const;
  void Release(int index, const PackedArea& taken);

  SDL_Renderer* renderer_;
  std::vector<Page> pages_;
};

}  // namespace dustwell
