#pragma once

#include "core/game_manager.h"
#include "platform/ui/action.h"

namespace dustwell {

/// The sign on the plot of an upgrade order that waits.
inline constexpr std::string_view kUpgradeWaitsSign = "UpgradeWaits";

/// Why the upgrade orders wait, as the key of the text that says so; none while the next one can start.
Refusal WhyUpgradesWait(const ColonyState& state);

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

/// Sits on the plot of an upgrade order that waits, and says why, beside its sign, when the plot or the sign is tapped.
class WaitingUpgrade final : public Component {
 public:
  WaitingUpgrade(const ColonyState& state, const Object& sign) : state_(state), sign_(sign) {}

  void OnTap() override;

 private:
  const ColonyState& state_;
  const Object& sign_;
};

}  // namespace dustwell
