#pragma once

#include "building_menu/building_panels.h"
#include "building_menu/menu_widgets.h"
#include "core/game_manager.h"
#include "platform/ui/action.h"
#include "platform/ui/widgets.h"

namespace dustwell {

/// The one menu of all ordinary buildings, the tent and the graveyard. It sits on its canvas and is enabled while it
/// is open. It must start enabled: its first frame is what closes it.
class CanvasMeniuCladire final : public Component {
 public:
  CanvasMeniuCladire(GameManager& manager, Canvas& canvas)
      : manager_(manager), state_(manager.state), canvasMeniuCladire_(canvas) {}

  BuildingMenuWidgets widgets;

  Template& DemolitionTemplate(BuildingType type) { return demolitionTemplates_[IndexOf(type)]; }

  void Start() override { SetEnabled(false); }
  void Update(float dt) override;
  /// Shows the open building as the colony is in this frame, after every rule of the frame has had its turn.
  void LateUpdate(float dt) override;

  /// Shows the building in whose name the menu lock has just been taken.
  void Open();
  void InchideMeniuCladire();  ///< Closes the menu.
  /// Redraws the open building's panel at once; every frame does so too, after the frame's rules.
  void DaRefreshMeniuCladiri() { Refresh(); }

  // Services for the open building. Each does nothing where it doesn't apply or can't be paid for.

  void AngajeazaOameniPlus();       ///< Hires a worker.
  void AngajeazaOameniMinus();      ///< Withdraws one.
  void SistemRacireActiveaza();     ///< Buys cooling, or switches it on.
  void SistemRacireDezactiveaza();  ///< Switches it off.
  void ReparaCladirea();            ///< Repairs, at the price last shown.
  void IngroapaCadavre();           ///< Buries all the dead.
  void MaresteSpatiuDepozit();      ///< Extends the colony's storage.
  void UpgradeCladire();            ///< Pulls down a level-1 house and orders a level-2 house in its place.
  void RecicleazaCladire();         ///< Turns the building into a refund and a demolition site.

  // The checks of the services that the stocks may refuse.

  Refusal RepairRefusal() const;
  Refusal BurialRefusal() const;
  Refusal ExtensionRefusal() const;
  Refusal UpgradeRefusal() const;
  /// The rule also posts its message on a refused purchase; the notice answers the press at once, beside it.
  Refusal CoolingRefusal() const;

 private:
  /// A building that stands in a slot, and its panel.
  struct OpenBuilding {
    const BuildingPanel& panel;
    int slot;
  };

  std::optional<OpenBuilding> FindOpenBuilding() const;
  Object* FindOpenObject() const;
  void ForgetBuilding();

  // menu_display.cpp
  void Refresh();
  void ShowSections(const BuildingPanel& panel) const;
  void ShowBuilding(const OpenBuilding& building);
  void ShowCondition(const OpenBuilding& building);
  void ShowCooling(float cooling) const;
  void ShowUpgrade() const;
  void ShowStock() const;
  void ShowDead() const;

  // services.cpp
  /// The repair is offered, and does anything, only below this condition.
  bool NeedsRepair(const OpenBuilding& building) const;
  bool CanUpgrade() const;
  float* HiredWorkers() const;
  float* CoolingState() const;
  void Dismantle(const OpenBuilding& building);
  void Recycle(const OpenBuilding& building);

  GameManager& manager_;
  ColonyState& state_;
  Canvas& canvasMeniuCladire_;
  std::array<Template, kBuildingTypeCount> demolitionTemplates_;

  std::string numeCladireMeniuDeschis_;  ///< The open building's name, as of the last refresh.
  /// The panel of its type; null until a refresh has recognised the name, and played the panel's sound.
  const BuildingPanel* panel_ = nullptr;
  Cost nrResursa_;                            ///< The repair price last shown.
  float cronReftxtAng_ = 0;                   ///< Seconds since the note about workers was last put away.
  bool nrAngajatiMaximScrisRefresh_ = false;  ///< Hiring has been tried, so that note may be showing.
  bool upgrade_ = false;                      ///< An upgrade has been ordered since the scene started.
};

// What the buttons put at stake.
template <>
inline constexpr Stake kStakeOf<&CanvasMeniuCladire::AngajeazaOameniPlus> = Stake::Costs;
template <>
inline constexpr Stake kStakeOf<&CanvasMeniuCladire::SistemRacireActiveaza> = Stake::Costs;
template <>
inline constexpr Stake kStakeOf<&CanvasMeniuCladire::ReparaCladirea> = Stake::Costs;
template <>
inline constexpr Stake kStakeOf<&CanvasMeniuCladire::IngroapaCadavre> = Stake::Costs;
template <>
inline constexpr Stake kStakeOf<&CanvasMeniuCladire::MaresteSpatiuDepozit> = Stake::Costs;
template <>
inline constexpr Stake kStakeOf<&CanvasMeniuCladire::UpgradeCladire> = Stake::Destroys;
template <>
inline constexpr Stake kStakeOf<&CanvasMeniuCladire::RecicleazaCladire> = Stake::Destroys;

// Their checks.
template <>
inline constexpr auto kCheckOf<&CanvasMeniuCladire::ReparaCladirea> = &CanvasMeniuCladire::RepairRefusal;
template <>
inline constexpr auto kCheckOf<&CanvasMeniuCladire::IngroapaCadavre> = &CanvasMeniuCladire::BurialRefusal;
template <>
inline constexpr auto kCheckOf<&CanvasMeniuCladire::MaresteSpatiuDepozit> = &CanvasMeniuCladire::ExtensionRefusal;
template <>
inline constexpr auto kCheckOf<&CanvasMeniuCladire::UpgradeCladire> = &CanvasMeniuCladire::UpgradeRefusal;
template <>
inline constexpr auto kCheckOf<&CanvasMeniuCladire::SistemRacireActiveaza> = &CanvasMeniuCladire::CoolingRefusal;

}  // namespace dustwell
