#pragma once

#include "core/game_manager.h"

namespace dustwell {

/// The falling crate. It comes straight down to a height of its own choosing, and leaves the landed crate there.
class DropCade final : public Component {
 public:
  /// `speed` is world units per frame, at any game speed.
  DropCade(Template landedCrate, float speed) : obiect_drop_fum_(std::move(landedCrate)), viteza_(speed) {}

  void Start() override;
  void Update(float dt) override;

 private:
  Template obiect_drop_fum_;  ///< The landed crate.
  float viteza_;              ///< Speed.
  Vec2 pozitieDrop_;          ///< Where it lands.
};

/// The landed crate, which a tap opens whether or not a menu is open.
class DropClick final : public Component {
 public:
  explicit DropClick(GameManager& manager) : manager_(manager) {}

  /// Gives a random reward, and posts the message that names it.
  void CalculeazaResursaPrimitaInDrop();

  void OnTap() override;

 private:
  GameManager& manager_;
};

}  // namespace dustwell
