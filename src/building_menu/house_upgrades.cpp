/*
 * Serves at most one upgrade order a frame, and none during a placement. Serving records a level-2
 * house at the old slot's position, creates its site and clears the order. The plots are brought
 * into line afterwards, so an order served in this frame gives up its plot in the same frame.
 */
#include "building_menu/house_upgrades.h"

#include "core/building_slots.h"
#include "platform/scene/scene.h"

namespace dustwell {

Refusal WhyUpgradesWait(const ColonyState& state) {
  // A placement ends at the player's word, while a site may take days: the lasting reason is the one to give.
  if (!FirstFreeUnfinishedSlot(state)) return "building_menu.upgrade.waits_for_a_site";
  if (state.inConstructie) return "building_menu.upgrade.waits_for_placing";
  return std::nullopt;
}

void UpgradeCladiri::Update(float /*dt*/) {
  ColonyState& state = manager_.state;
  if (state.inConstructie || !state.upgrade) return;
  if (const std::optional<int> slot = FirstUpgradeOrder(state)) {
    Serve(*slot);
  } else {
    // Lowered only when a search finds no order left, so the frame after the last order still runs
    // once and then the early return takes over.
    state.upgrade = false;
  }
  MarkPlots();
}

void UpgradeCladiri::Serve(int slot) {
  ColonyState& state = manager_.state;
  const Vec2 position = state.LocatieCladire[slot];
  const std::optional<int> site = RecordUnfinishedBuilding(state, BuildingType::House2, position);
  // With no site recorded, the order keeps its mark in UpgradeCladire and is tried again in a
  // later frame.
  if (!site) return;

  manager_.Play(Sound::SoundBuild);
  state.pozitieConstructie = position;
  manager_.CreateSite(BuildingType::House2, *site, position);
  state.UpgradeCladire[slot] = 0;
}

void UpgradeCladiri::MarkPlots() {
  const ColonyState& state = manager_.state;
  for (int slot = 1; slot <= kBuildingSlots; ++slot) {
    const bool waiting = state.UpgradeCladire[slot] == kUpgradeOrder;
    Ref<Object>& plot = plots_[slot];
    if (waiting && !plot) plot = &scene().Instantiate(reservedPlot, state.LocatieCladire[slot]);
    if (!waiting && plot) plot->Destroy();
  }
}

void WaitingUpgrade::OnTap() {
  if (const Refusal why = WhyUpgradesWait(state_)) say_(*why);
}

}  // namespace dustwell
