// What the building menu's buttons do to the colony.

#include "building_menu/building_menu.h"
#include "building_menu/repair_marker.h"
#include "core/building_slots.h"
#include "platform/scene/scene.h"

namespace dustwell {
namespace {

constexpr float kBurialHappiness = 7;
constexpr float kConditionOfUpgradeOrder = 120;
constexpr float kBuildersForUpgrade = 2;
constexpr float kBuildersForDemolition = 3;

}  // namespace

// Points straight into the colony's worker counts, so writing through it changes the state. Null
// while no building is open or when its type isn't a workplace; houses keep their beds in the same
// array.
float* CanvasMeniuCladire::HiredWorkers() const {
  const std::optional<OpenBuilding> building = FindOpenBuilding();
  if (!building || !InfoOf(building->panel.type).workplace) return nullptr;
  return &state_.NumarAngajatiNecesari[building->slot];
}

void CanvasMeniuCladire::AngajeazaOameniPlus() {
  if (float* hired = HiredWorkers()) {
    if (*hired < kMaxWorkers) {
      *hired += 1;
    } else {
      widgets.maximAngajati.Show();
    }
  }
  nrAngajatiMaximScrisRefresh_ = true;
}

void CanvasMeniuCladire::AngajeazaOameniMinus() {
  if (float* hired = HiredWorkers(); hired && *hired > 0) *hired -= 1;
}

float* CanvasMeniuCladire::CoolingState() const {
  const std::optional<OpenBuilding> building = FindOpenBuilding();
  if (!building || building->panel.cooling == Cooling::None) return nullptr;
  return &state_.SistemRacireCladire[building->slot];
}

// Only the purchase can be refused. Once cooling is installed, or where the panel has none, there
// is nothing to pay and the answer is nullopt.
Refusal CanvasMeniuCladire::CoolingRefusal() const {
  const float* cooling = CoolingState();
  if (!cooling || *cooling != kNoCooling) return std::nullopt;
  return RefusalToPay(state_, kCoolingPrice);
}

// The first press pays kCoolingPrice and leaves cooling installed but off; the next switches it on
// without a charge. Buying alone doesn't start the cooling.
void CanvasMeniuCladire::SistemRacireActiveaza() {
  float* cooling = CoolingState();
  if (!cooling) return;
  if (*cooling == kNoCooling && TryPay(state_, kCoolingPrice)) {
    *cooling = kCoolingOff;
  } else if (*cooling == kCoolingOff) {
    *cooling = kCoolingOn;
  } else {
    manager_.Post(Message::CoolingUnaffordable);
  }
}

void CanvasMeniuCladire::SistemRacireDezactiveaza() {
  if (float* cooling = CoolingState(); cooling && *cooling == kCoolingOn) *cooling = kCoolingOff;
}

bool CanvasMeniuCladire::NeedsRepair(const OpenBuilding& building) const {
  return building.panel.repairable() && state_.viataCladire[building.slot] < kRepairCondition;
}

// A building that needs no repair gives nullopt, so the absence of a refusal doesn't mean that a
// repair is due; ReparaCladirea tests NeedsRepair for itself.
Refusal CanvasMeniuCladire::RepairRefusal() const {
  const std::optional<OpenBuilding> building = FindOpenBuilding();
  if (!building || !NeedsRepair(*building)) return std::nullopt;
  return RefusalToPay(state_, nrResursa_, kRepairThreshold);
}

void CanvasMeniuCladire::ReparaCladirea() {
  const std::optional<OpenBuilding> building = FindOpenBuilding();
  if (!building || !NeedsRepair(*building) || RepairRefusal()) return;

  Pay(state_, nrResursa_);
  manager_.Play(Sound::SoundBuild);
  state_.viataCladire[building->slot] = kFullCondition;
  // The condition is already restored here, so a building whose scene object isn't found is still
  // repaired; only the marker step is skipped.
  if (const Object* repaired = FindOpenObject()) RepairMarkerOf(*repaired).Hide();
}

Refusal CanvasMeniuCladire::BurialRefusal() const {
  if (state_.nrOameniMorti <= 0) return std::nullopt;
  return RefusalToPay(state_, BurialPrice(state_.nrOameniMorti));
}

void CanvasMeniuCladire::IngroapaCadavre() {
  if (state_.nrOameniMorti <= 0 || BurialRefusal()) return;
  // The price depends on the number of bodies, so it has to be paid before the count is set to
  // zero.
  Pay(state_, BurialPrice(state_.nrOameniMorti));
  state_.nrOameniMorti = 0;
  state_.Rfericire += kBurialHappiness;
  manager_.Post(Message::Burial);
  manager_.Play(Sound::SoundIngroapaMorti);
  ShowDead();
}

Refusal CanvasMeniuCladire::ExtensionRefusal() const { return RefusalToPay(state_, kExtensionPrice); }

void CanvasMeniuCladire::MaresteSpatiuDepozit() {
  if (ExtensionRefusal()) return;
  Pay(state_, kExtensionPrice);
  state_.spatiuDepozit += kExtensionCapacity;
  manager_.Play(Sound::SoundCladireDepozit);
  ShowStock();
}

Refusal CanvasMeniuCladire::UpgradeRefusal() const {
  const std::optional<OpenBuilding> house = FindOpenBuilding();
  if (!house || house->panel.type != BuildingType::House1) return std::nullopt;
  return RefusalToPay(state_, kUpgradePrice);
}

// Unlike UpgradeRefusal, this also demands the level-2 research, so UpgradeCladire tests this
// rather than the refusal.
bool CanvasMeniuCladire::CanUpgrade() const { return state_.cercetareCasa2 && !RefusalToPay(state_, kUpgradePrice); }

void CanvasMeniuCladire::UpgradeCladire() {
  const std::optional<OpenBuilding> house = FindOpenBuilding();
  if (!house || house->panel.type != BuildingType::House1 || !CanUpgrade()) return;

  manager_.Play(Sound::SoundBuild);
  Pay(state_, kUpgradePrice);
  state_.cheresteaOprit += kUpgradePlanks;
  state_.mancareOprit += kUpgradeMeals;
  Dismantle(*house);

  // Written after Dismantle has freed the slot, so that freeing can't overwrite the order.
  // PromisedBuildingSlots counts the order, which keeps a place for the new house.
  state_.UpgradeCladire[house->slot] = kUpgradeOrder;
  state_.viataCladire[house->slot] = kConditionOfUpgradeOrder;
  state_.upgrade = upgrade_ = true;
  state_.cateUpgradeCasa2 += 1;
  state_.numarConstructori = kBuildersForUpgrade;
  InchideMeniuCladire();
}

void CanvasMeniuCladire::RecicleazaCladire() {
  manager_.Play(Sound::SoundBuild);
  if (const std::optional<OpenBuilding> building = FindOpenBuilding(); building && building->panel.recyclable()) {
    Recycle(*building);
  }
  state_.numarConstructori = kBuildersForDemolition;
  InchideMeniuCladire();
}

// Needs a panel with demolition set, since it is dereferenced here; RecicleazaCladire checks
// recyclable() first.
void CanvasMeniuCladire::Recycle(const OpenBuilding& building) {
  const auto& [panel, slot] = building;
  Dismantle(building);
  // The position is read after Dismantle, so freeing a slot must leave LocatieCladire alone; it is
  // cleared only further down.
  scene().Instantiate(DemolitionTemplate(panel.type), state_.LocatieCladire[slot], panel.demolition->name);
  Receive(state_, kRecyclingRefund);

  const bool keepsPosition = upgrade_ && InfoOf(panel.type).beds > 0;
  if (!keepsPosition) state_.LocatieCladire[slot] = {};
  if (!panel.demolition->keepsCooling) state_.SistemRacireCladire[slot] = kNoCooling;
}

// Shared by upgrading and recycling. The slot and its housing are given up even if no scene object
// is found. The subtraction undoes what FillBuildingSlot added: a housing of 4 raises
// nrOameniCuCasa by 4 on completion and lowers it by 4 here.
void CanvasMeniuCladire::Dismantle(const OpenBuilding& building) {
  if (Object* standing = FindOpenObject()) standing->Destroy();
  FreeBuildingSlot(state_, building.slot);
  state_.nrOameniCuCasa -= InfoOf(building.panel.type).housing;
}

}  // namespace dustwell
