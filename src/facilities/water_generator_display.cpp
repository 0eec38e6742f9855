// What the generator's menu shows.

#include "facilities/water_generator.h"
#include "shell/i18n.h"

namespace dustwell {
namespace {

constexpr Color kOnColor = Color::Bytes(20, 207, 25);
constexpr Color kOffColor = Color::Bytes(207, 21, 19);

}  // namespace

void APAmeniu::Refresh() {
  widgets.slider_apa->value = timpCronometru_;
  AfiseazaInFunctieDeNivel();
  ShowRunningState();
  I18n::Write(*widgets.status, StatusKey());
}

void APAmeniu::AfiseazaInFunctieDeNivel() const {
  const int built = BuiltLevel();
  // Only the level after the built one is on offer, which keeps levels from being skipped. With
  // level 1 built and the research done, buttons 1 and 2 show and the rest are locked.
  const int highestOffered = state_.cercetarePompaApa ? built + 1 : built;
  for (int level = 1; level <= kTopGeneratorLevel; ++level) {
    const GeneratorLevelWidgets& row = widgets.levels[level];
    row.nivel.SetActive(level <= highestOffered);
    row.locked.SetActive(level > highestOffered);
    row.costNiv.SetActive(level > built);
    row.consumNiv.SetActive(level <= built);
    // The bar fills up to the run level: at 2, segments 1 and 2 are lit, but only row 2 is marked
    // as chosen.
    row.nivelApa.SetActive(level <= nivelGeneratorSelectat_);
    row.chosen.SetActive(level == nivelGeneratorSelectat_);
  }
  widgets.infoCladire.SetActive(built == 0);
  widgets.gauges.SetActive(built > 0);
  widgets.showBuiltLevel(built);
}

void APAmeniu::ShowRunningState() const {
  I18n::Write(*widgets.onOff, generatorPornit_ ? "generator.on" : "generator.off");
  widgets.onOff->color = generatorPornit_ ? kOnColor : kOffColor;

  const bool hasFuel = AvailableFuel().has_value();
  widgets.BTNgenOprit.SetActive(generatorPornit_);
  widgets.BTNgenPornit->SetActive(!generatorPornit_ && state_.cercetarePompaApa && BuiltLevel() > 0);
  // The button also fades without a run level, yet StartRefusal lets that tap through so that the
  // start can ask for one.
  ShowAvailable(*widgets.BTNgenPornit, hasFuel);
  widgets.alert.SetActive(nivelGeneratorSelectat_ > 0 && !hasFuel);
  widgets.outOfFuelMarker.SetActive(ranDry_);
  widgets.flame.SetActive(generatorPornit_);
}

// Research, building and the run level are asked about first, because without a run level
// AvailableFuel is empty whatever the stock holds.
std::string_view APAmeniu::StatusKey() const {
  if (!state_.cercetarePompaApa) return "generator.status.research";
  if (BuiltLevel() == 0) return "generator.status.build";
  if (nivelGeneratorSelectat_ == 0) return "generator.status.choose";

  const bool hasFuel = AvailableFuel().has_value();
  if (generatorPornit_) {
    // Fuel is taken only at the end of a cycle, so this is a warning while the generator still
    // runs.
    if (!hasFuel) return "generator.status.fuel_low";
    return aBagatResursele_ ? "generator.status.owing" : "generator.status.pumping";
  }
  // Only a successful start clears ranDry_, so new fuel changes the message but not the stop.
  if (ranDry_) return hasFuel ? "generator.status.refuelled" : "generator.status.ran_dry";
  return hasFuel ? "generator.status.ready" : "generator.status.no_fuel";
}

}  // namespace dustwell
