#pragma once

#include "core/game_manager.h"

namespace dustwell {

/// Turns upgrade orders into construction sites of level-2 houses, one a frame. Orders wait while a building is being
/// placed, and while there is no room to record another site.
class UpgradeCladiri final : public Component {
 public:
  explicit UpgradeCladiri(GameManager& manager) : manager_(manager) {}

  void Update(float dt) override;

 private:
  void Serve(int slot);

  GameManager& manager_;
};

}  // namespace dustwell
