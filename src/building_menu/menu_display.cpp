// How the building menu fills its widgets from the colony.

#include "building_menu/building_menu.h"
#include "core/building_slots.h"
#include "core/totals.h"
#include "platform/base/numbers.h"
#include "shell/i18n.h"

namespace dustwell {
namespace {

// The text rounds the count to a whole number, while the bar gets it exact: 12.4 of 50 reads as 12
// on a bar at 12.4.
void ShowTally(const TallyWidgets& tally, float count, float limit) {
  tally.numarAngajati->text = FormatF0(count);
  tally.nrResurse->text = "/" + FormatGeneral(limit);
  tally.bar->maxValue = limit;
  tally.bar->value = count;
}

std::string DeadBodies(float count) {
  // One body has a text of its own without a figure; 0 and 2 both take the plural text.
  if (count == 1) return I18n::Text("building_menu.dead_body");
  return I18n::WithFigure("building_menu.dead_bodies", FormatGeneral(count));
}

}  // namespace

void CanvasMeniuCladire::Refresh() {
  numeCladireMeniuDeschis_ = state_.numeCladireMeniuDeschis;
  // The name is taken from the colony at every refresh, but the panel is looked up only while
  // there is none. The sound and the layout of the sections therefore happen once per opening, and
  // an unknown name is tried again at the next refresh.
  if (!panel_) {
    panel_ = FindPanel(numeCladireMeniuDeschis_);
    if (!panel_) return;
    manager_.Play(panel_->sound);
    ShowSections(*panel_);
  }

  ShowStock();
  ShowDead();
  if (panel_->type == BuildingType::DefenseTower) widgets.showTowerRanges(true);
  // A name without a slot, or one whose type differs from the panel's, gives no building, and the
  // widgets of the slot keep what they last showed.
  if (const std::optional<OpenBuilding> building = FindOpenBuilding()) ShowBuilding(*building);
}

void CanvasMeniuCladire::ShowSections(const BuildingPanel& panel) const {
  // The introduction of the building shown before may still be visible, so all are hidden before
  // one is shown.
  for (const Switchable& introduction : widgets.introductions) introduction.Hide();
  widgets.introductions[IndexOf(panel.type)].Show();

  const BuildingInfo& info = InfoOf(panel.type);
  widgets.workers.section.SetActive(info.workplace);
  widgets.oameniInCladire.section.SetActive(info.beds > 0);
  widgets.stock.section.SetActive(panel.showsStock);
  widgets.condition.section.SetActive(panel.repairable());
  widgets.cooling.section.SetActive(panel.cooling == Cooling::Offered);
  widgets.upgrade.section.SetActive(panel.type == BuildingType::House1);
  widgets.upgradeDepozit.SetActive(panel.type == BuildingType::Storage);
  widgets.recicleazaCladire.SetActive(panel.recyclable());
}

void CanvasMeniuCladire::ShowBuilding(const OpenBuilding& building) {
  const int slot = building.slot;
  const BuildingInfo& info = InfoOf(building.panel.type);
  // The two tallies read different arrays on purpose: for a workplace NumarAngajatiNecesari holds
  // the workers hired, but for a house it holds the free beds, so the residents come from
  // NumarAngajatiLocatari.
  if (info.workplace) ShowTally(widgets.workers, state_.NumarAngajatiNecesari[slot], kMaxWorkers);
  if (info.beds > 0) ShowTally(widgets.oameniInCladire, state_.NumarAngajatiLocatari[slot], info.beds);
  ShowCondition(building);
  ShowCooling(state_.SistemRacireCladire[slot]);
  ShowUpgrade();
}

void CanvasMeniuCladire::ShowCondition(const OpenBuilding& building) {
  const ConditionWidgets& view = widgets.condition;
  const float condition = state_.viataCladire[building.slot];
  view.sliderViata->value = condition;
  view.percentage->text = ConditionFigure(condition);

  const bool worn = NeedsRepair(building);
  view.deReparat.SetActive(worn);
  view.price.SetActive(worn);
  view.intact.SetActive(!worn);
  if (worn) {
    // Stored as well as shown, because the repair is charged at the price last shown. On a
    // building that needs no repair the previous price stays in the field.
    nrResursa_ = RepairPrice(building.panel.fullRepair, condition);
    view.showPrice(nrResursa_);
  }
}

void CanvasMeniuCladire::ShowCooling(float cooling) const {
  const CoolingWidgets& view = widgets.cooling;
  // Any value but 0 counts as installed, and any of those but 2 reads as disabled.
  const bool installed = cooling != kNoCooling;
  const bool on = cooling == kCoolingOn;
  const std::string_view status = !installed ? "building_menu.cooling.none"
                                  : on       ? "building_menu.cooling.enabled"
                                             : "building_menu.cooling.disabled";
  I18n::Write(*view.sistemRaciret, status);
  view.costuriSistemRacire.SetActive(!installed);
  view.sistemRacire.SetActive(on);
  // Research decides what is offered while the cooling isn't on. At state 1 it shows
  // sistemRacireDezactivat when the research is done and the locked view when it isn't; at state 0
  // the choice is between install and locked. Cooling that is on shows none of the three.
  view.install.SetActive(!installed && state_.cercetareSistemRacire);
  view.sistemRacireDezactivat.SetActive(installed && !on && state_.cercetareSistemRacire);
  view.locked.SetActive(!on && !state_.cercetareSistemRacire);
}

void CanvasMeniuCladire::ShowUpgrade() const {
  const UpgradeWidgets& view = widgets.upgrade;
  view.upgradeCladire.SetActive(CanUpgrade());
  view.locked.SetActive(!state_.cercetareCasa2);
  // Requires the research, so this view and the locked one never show together.
  view.tooCostly.SetActive(state_.cercetareCasa2 && !CanUpgrade());
}

// The stocks as the bar at the top shows them, not as the last tick added them up.
void CanvasMeniuCladire::ShowStock() const { ShowTally(widgets.stock, StoredTotal(state_), state_.spatiuDepozit); }

void CanvasMeniuCladire::ShowDead() const {
  const BurialWidgets& view = widgets.burial;
  // This runs for every panel, so both graveyard views are switched off when another building is
  // open. The text and price are filled in regardless.
  const bool graveyard = panel_ && panel_->type == BuildingType::Graveyard;
  const float bodies = state_.nrOameniMorti;
  view.cimitirCanvas.SetActive(graveyard && bodies > 0);
  view.nobody.SetActive(graveyard && bodies <= 0);
  view.cimitirText->text = DeadBodies(bodies);
  view.showPrice(BurialPrice(bodies));
}

}  // namespace dustwell
