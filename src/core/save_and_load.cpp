// Writing the colony to its file, and bringing it back onto the map.

#include "core/building_slots.h"
#include "core/day_times.h"
#include "core/destinations.h"
#include "core/game_manager.h"
#include "core/save_system.h"
#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "platform/engine/engine.h"

namespace dustwell {
namespace {

void RestoreExpedition(ColonyState& state) {
  // No window is open in a fresh scene, and a pending event waits for this flag to be clear.
  state.fereastraEvenimentDeschisa = false;
  if (state.suntPlecatiInMisiune) return;
  // Supplies are paid for on departure, and only their days are saved.
  state.resurseApaNecesareMisiune = state.nrZileResurseNecesareMisiune * kWaterPerSupplyDay;
  state.resurseMancareNecesareMisiune = state.nrZileResurseNecesareMisiune * kMealsPerSupplyDay;
}

/// The type that a slot's code stands for, if it is one that can be built.
std::optional<BuildingType> BuildableType(float code) {
  const BuildingInfo* info = FindBuilding(code);
  if (!info || info->type == BuildingType::Tent) return std::nullopt;
  return info->type;
}

void CreateBuildings(GameManager& game) {
  const ColonyState& state = game.state;
  for (int slot = 1; slot <= kBuildingSlots; ++slot) {
    if (const std::optional<BuildingType> type = BuildableType(state.NumeCladire[slot])) {
      game.CreateBuilding(*type, slot, state.LocatieCladire[slot]);
    }
  }

  const auto stands = [](bool exists, Vec2 position) { return exists || (position.x != 0 && position.y != 0); };
  if (stands(state.existaLookoutPost, state.LocatieCladireLookoutPost)) {
    game.CreateBuilding(BuildingType::LookoutPost, 0, state.LocatieCladireLookoutPost);
  }
  if (stands(state.existaMarket, state.LocatieCladireMarket)) {
    game.scene().Instantiate(game.BuildingTemplate(BuildingType::Market), state.LocatieCladireMarket, "MarketPlace");
  }
}

void CreateSites(GameManager& game) {
  for (int slot = 1; slot <= kUnfinishedSlots; ++slot) {
    const std::optional<BuildingType> type = BuildableType(game.state.cladireNeterminata[slot]);
    // A graveyard is finished at once, so it has no site to bring back.
    if (!type || type == BuildingType::Graveyard) continue;
    game.CreateSite(*type, slot, game.state.LocatiecladireNeterminata[slot]);
  }
}

}  // namespace

void GameManager::SavePlayer() {
  // The colony on the map is not the one in the file, which must be left as it is.
  if (!savesAllowed_) return;
  if (!saves_) {
    saves_ =
        std::make_unique<BackgroundWriter>(engine().dataFolder(), std::string(SaveSystem::kFileName), engine().saves());
  }
  // Unless the engine has its saves written within the step, only the snapshot is taken on this thread: the rules may
  // save on every frame of a second, and a device may take far longer than a frame to write.
  saves_->Write(PlayerData(state).Encode());
}

void GameManager::FinishSaving() {
  if (saves_) saves_->Finish();
  ReportSaves();
}

void GameManager::ReportSaves() {
  const std::optional<std::error_code> outcome = saves_ ? saves_->TakeOutcome() : std::nullopt;
  if (!outcome) return;
  if (*outcome) return ReportFailedSave(*outcome);
  hud.textSalvare.Show();
}

void GameManager::ReportFailedSave(const std::error_code& error) {
  const DataFolder& folder = engine().dataFolder();
  LogError("Can't save the colony to " + folder.PathOf(SaveSystem::kFileName).string() + ": " + error.message());
  // The player is promised the last save only where there is one.
  engine().notices.Post(SaveSystem::Exists(folder) ? "notice.save_failed" : "notice.save_failed_none");
}

void GameManager::LoadPlayer(const PlayerData& data) {
  data.ApplyTo(state);
  // The daily guards aren't saved, but the clock tells which work the save already holds.
  MarkPassedTriggersDone();
  state.aBagatUzura = state.inumaraSecunde >= kNightfallSecond;
  RestoreExpedition(state);
  state.upgrade = FirstUpgradeOrder(state).has_value();

  CreateBuildings(*this);
  CreateSites(*this);
}

}  // namespace dustwell
