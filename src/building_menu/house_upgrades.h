#pragma once

#include "core/game_manager.h"

namespace dustwell {

/// Turns upgrade orders into construction sites of level-2 houses, one a frame. Orders wait while a building is being
/// placed, and while there is no room to record another site.
class UpgradeCladiri final : public Component {
 public:
  explicit UpgradeCladiri(GameManager& manager) : manager_(manager) {}

  /// Holds the ground of an order that waits, so that nothing else is built there.
  Template reservedPlot{"ReservedPlot"};

  void Update(float dt) override;

 private:
  void Serve(int slot);
  /// Keeps a plot where each waiting order is, and nowhere else.
  void MarkPlots();

  GameManager& manager_;
  Numbered<Ref<Object>, kBuildingSlots> plots_;
};

}  // namespace dustwell
