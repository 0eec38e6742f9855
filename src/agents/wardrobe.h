#pragma once

#include <span>
#include <string_view>

#include "platform/base/random.h"
#include "platform/scene/sprite_renderer.h"

namespace dustwell {

/// The looks that a colonist or an enemy may have, and the picture that shows the chosen one.
struct Wardrobe {
  SpriteRenderer& picture;
  std::span<const std::string_view> looks;  ///< At least one, in a table that outlasts the scene.

  /// Puts on one of the looks, at random.
  void PuneHaineDiferite() const { picture.sprite = picture.random().Pick(looks); }
};

}  // namespace dustwell
