/*
 * Lists labels with the text that each should show, worked out afresh from the colony's state, and
 * compares that list with what the widgets hold. The three collectors only append to one shared
 * list; AuditFigures then drops the labels that are null or not shown, and turns each mismatch
 * left into a sentence. It also checks the patterns of the shown labels and the day's two gauges,
 * which need no entry in the list. The state is read through const references and nothing is kept
 * between calls, so a result holds for the moment of the call.
 */
#include "playtest/figure_audit.h"

#include <fmt/core.h>

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "building_menu/building_menu.h"
#include "core/building_slots.h"
#include "core/totals.h"
#include "expeditions/big_map.h"
#include "facilities/crop.h"
#include "facilities/deposits_menu.h"
#include "facilities/exchange.h"
#include "facilities/greenhouse.h"
#include "facilities/laws.h"
#include "facilities/market_menu.h"
#include "platform/base/numbers.h"
#include "platform/ui/canvases.h"
#include "scenes/colony/colony_screen.h"

namespace dustwell {
namespace {

/// A figure on screen, and what the colony says it should read.
struct Expected {
  // May be null: the collectors add labels untested, and AuditFigures skips a null one.
  const Label* label;
  std::string figure;
  // Not owned, so it must point at text that outlives the list, as the literals and the slugs of
  // kResources do.
  std::string_view what;
};

using Figures = std::vector<Expected>;

// Null covers three cases alike: no object of that name, no such component on it, or a component
// that is not enabled. Callers then expect nothing of that window.
template <typename Menu>
const Menu* OpenMenu(const Scene& scene, std::string_view canvas) {
  const Object* object = scene.Find(canvas);
  const Menu* menu = object ? object->Get<Menu>() : nullptr;
  return menu && menu->enabled() ? menu : nullptr;
}

// Texts are compared, not numbers, so the format must match the screen's to the letter: 87
// colonists with 90 homes have to read "87/90".
void HeadUpDisplay(const ColonyScreen& screen, const ColonyState& state, Figures& figures) {
  for (const ResourceInfo& info : kResources) {
    figures.push_back({screen.stocks[static_cast<std::size_t>(info.resource)], FormatF0(state.*info.stock), info.slug});
  }
  figures.push_back({screen.colonists, FormatGeneral(state.nrOameni) + "/" + FormatGeneral(state.nrOameniCuCasa),
                     "colonists and homes"});
  figures.push_back({screen.jobs, FormatGeneral(JobsOnOffer(state)), "jobs"});
  // The date turns with a month's second morning, so on the first day of a year the year before may still stand.
  const bool yearTurning = state.inumaraLuni == 1 && state.inumaraZile == 1 && screen.date &&
                           screen.date->text == FormatGeneral(state.inumaraAni - 1);
  // On the first day of month 1 in year 2051 a label with "2050" is let through, while "2049" is
  // still a fault. From the second day only "2051" passes.
  if (!yearTurning) figures.push_back({screen.date, FormatGeneral(state.inumaraAni), "year"});
  figures.push_back({screen.temperature, FormatGeneral(state.temperaturi) + "°C", "temperature"});
}

// The stock figures belong to the whole colony and are expected whenever the menu is open. The
// others need the slot of the open building, taken from its instance name, and are left out when
// the name gives none.
void SidePanel(const Scene& scene, const ColonyState& state, Figures& figures) {
  const auto* menu = OpenMenu<CanvasMeniuCladire>(scene, "canvasMeniuCladire");
  if (!menu) return;
  const BuildingMenuWidgets& widgets = menu->widgets;
  figures.push_back({widgets.stock.numarAngajati, FormatF0(StoredTotal(state)), "stored"});
  figures.push_back({widgets.stock.nrResurse, "/" + FormatGeneral(state.spatiuDepozit), "storage room"});
  const std::optional<BuildingInstance> open = ParseInstanceName(state.numeCladireMeniuDeschis);
  if (!open) return;
  figures.push_back({widgets.workers.numarAngajati, FormatF0(state.NumarAngajatiNecesari[open->slot]), "workers"});
  figures.push_back(
      {widgets.oameniInCladire.numarAngajati, FormatF0(state.NumarAngajatiLocatari[open->slot]), "residents"});
  figures.push_back({widgets.condition.percentage, ConditionFigure(state.viataCladire[open->slot]), "condition"});
}

void Facilities(const Scene& scene, const ColonyState& state, Figures& figures) {
  if (const auto* deposits = OpenMenu<ResurseFier>(scene, "canvasMeniuResurse")) {
    // The number is also the index into the deposits, so it has to pass the check for 1 to
    // kDepositCount first.
    if (const std::optional<int> number = WholeBetween(state.numarCladireResurseDeschisa, 1, kDepositCount)) {
      const Deposit& deposit = state.deposits[*number];
      figures.push_back({deposits->widgets.cantitateResurseAfisat, FormatF0(deposit.amount), "deposit"});
      figures.push_back({deposits->widgets.angajatiExistentiAfisati, FormatGeneral(deposit.hired), "deposit workers"});
    }
  }
  if (const auto* exchange = OpenMenu<EnergieResurse>(scene, "Exchange")) {
    figures.push_back({exchange->widgets.energy, FormatF0(state.Rcurent), "energy to offer"});
  }
  if (const auto* market = OpenMenu<MARKETmeniu>(scene, "canvasMeniuCladireMARKET")) {
    figures.push_back({market->widgets.conditionFigure, ConditionFigure(state.viataCladireMarket), "market condition"});
  }
  if (const auto* greenhouse = OpenMenu<SeraMeniu>(scene, "Canvas_meniuSera"); greenhouse && state.seraEplantata) {
    // The figure worked out as the menu opened, which is what a harvest pays.
    const float percentage = greenhouse->HarvestFigure();
    // Both texts come from the one percentage, so they cannot disagree with each other. At 40 the
    // first must read "40 %", with the space.
    figures.push_back({greenhouse->widgets.nivelRecolta, FormatGeneral(percentage) + " %", "ripeness"});
    figures.push_back({greenhouse->widgets.yield, "+" + FormatGeneral(HarvestYield(percentage)), "harvest"});
  }
  // Here and for the laws below, enabled() is not tested. Their labels may be listed while out of
  // sight, and the on-screen test in AuditFigures drops them.
  if (const Object* team = scene.Find("Image_Oameni_IN_MISIUNE")) {
    if (const auto* map = team->Get<Ico_Oameni>()) {
      figures.push_back({map->journey.daysLeft, FormatGeneral(state.zilePanaLaDestinatie), "days to go"});
      figures.push_back({map->textZileMisiuneAsigurate, FormatGeneral(state.nrZileResurseNecesareMisiune), "supplies"});
    }
  }
  if (const Object* research = scene.Find("ResearchAndLaws")) {
    if (const auto* laws = research->Get<MeniuLegislatie>()) {
      figures.push_back({laws->txtInfoOreMunca, FormatF0(state.oreMunca), "working hours"});
      figures.push_back({laws->txtInfoNrCaini, FormatF0(state.nrCaini), "dogs"});
    }
  }
}

// In "  12 " the first character kept is at 2 and the last at 3, which makes a length of 2. Spaces
// alone must return early, since npos is no valid start for substr. The view still points into the
// caller's text.
std::string_view Trimmed(std::string_view text) {
  const std::size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return {};
  return text.substr(start, text.find_last_not_of(' ') - start + 1);
}

}  // namespace

std::vector<std::string> AuditFigures(Engine& engine) {
  std::vector<std::string> faults;
  const GameManager* manager = GameManager::instance;
  // With no manager, or another display than the colony's, there is nothing to compare and the
  // list stays empty.
  const auto* screen = manager ? dynamic_cast<const ColonyScreen*>(manager->display) : nullptr;
  if (!screen) return faults;

  const Scene& scene = engine.scene();
  const ColonyState& state = manager->state;
  Figures figures;
  HeadUpDisplay(*screen, state, figures);
  SidePanel(scene, state, figures);
  Facilities(scene, state, figures);

  const std::vector<Widget*> shown = ShownWidgets(scene);
  for (const Widget* widget : shown) {
    // A text written over a figure's pattern would stay in front of every figure that comes after it.
    const auto* label = dynamic_cast<const Label*>(widget);
    // An empty pattern passes, and so does "{} %"; a pattern such as "Done" is a fault whatever
    // the text reads now.
    if (label && label->figures && !label->pattern.empty() && label->pattern.find("{}") == std::string::npos) {
      faults.push_back(
          fmt::format("the figure \"{}\" follows \"{}\", which has no place for it", label->text, label->pattern));
    }
  }
  const std::unordered_set<const Widget*> onScreen(shown.begin(), shown.end());
  for (const auto& [label, figure, what] : figures) {
    if (!label || !onScreen.contains(label) || Trimmed(label->text) == figure) continue;
    faults.push_back(fmt::format("the {} shows \"{}\" where the colony has {}", what, label->text, figure));
  }
  // The day's two gauges: the daylight gone by, then the night.
  const float second = state.inumaraSecunde;
  // The two values add up to the clock's second. Until nightfall the night's gauge stays at 0; 40
  // seconds after it, the day's rests at kNightfallSecond and the night's stands at 40. The
  // comparison below is exact, with no tolerance.
  const std::pair<const Slider*, float> gauges[] = {{screen->dayTime, std::min(second, kNightfallSecond)},
                                                    {screen->nightTime, std::max(second - kNightfallSecond, 0.0f)}};
  for (const auto& [gauge, value] : gauges) {
    if (!gauge || !onScreen.contains(gauge) || gauge->value == value) continue;
    faults.push_back(fmt::format("the day's gauge stands at {} where the clock is at second {}", gauge->value, second));
  }
  return faults;
}

}  // namespace dustwell
