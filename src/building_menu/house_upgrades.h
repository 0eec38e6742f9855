#pragma once

#include <functional>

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

/// Sits on the plot of an upgrade order that waits, and says why when the plot or its sign is tapped.
class WaitingUpgrade final : public Component {
 public:
  /// Shows the text of that key beside the plot's sign, as the scene lays it out.
  using SayBesideTheSign = std::function<void(std::string_view textKey)>;

  WaitingUpgrade(const ColonyState& state, SayBesideTheSign say) : state_(state), say_(std::move(say)) {}

  void OnTap() override;

 private:
  const ColonyState& state_;
  SayBesideTheSign say_;
};

}  // namespace dustwell
