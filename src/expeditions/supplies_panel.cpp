/*
 * Lets the player pick days of supplies, shows the water and meals they need, and confirms them
 * for the expedition. Changing the days touches only this panel; confirming copies the amounts
 * into the colony's state, and the goods are paid for when the team departs.
 */
#include "expeditions/supplies_panel.h"

#include "core/destinations.h"
#include "expeditions/big_map.h"
#include "platform/base/numbers.h"
#include "shell/i18n.h"

namespace dustwell {
namespace {

/// More than this much water, and as many meals, must stay in the colony.
constexpr float kKeptAtHome = 5;

}  // namespace

float PrepTrimite::apaNecesara() const { return zileDeExplorare_ * kWaterPerSupplyDay; }
float PrepTrimite::mancareNecesara() const { return zileDeExplorare_ * kMealsPerSupplyDay; }

// Both stocks must cover the days already picked plus one more, with over 5 left. If that comes to
// 10 water, 15 in stock is too little and 16 is enough.
bool PrepTrimite::CanAddDay() const {
  const ColonyState& state = manager_.state;
  return state.Rapa - kKeptAtHome > apaNecesara() + kWaterPerSupplyDay &&
         state.Rmancare - kKeptAtHome > mancareNecesara() + kMealsPerSupplyDay;
}

void PrepTrimite::Update(float) {
  if (!window.active()) return;
  // Dimming doesn't block taps; the handlers check the limits themselves.
  btnMinusZi->style.opacity = zileDeExplorare_ > 0 ? 1 : kIdleButtonOpacity;
  btnPlusZi->style.opacity = CanAddDay() ? 1 : kIdleButtonOpacity;
  stocksExhausted.SetActive(!CanAddDay());
}

void PrepTrimite::Open() {
  ShowSafety();
  window.Show();
}

Refusal PrepTrimite::DayRefusal() const {
  if (CanAddDay()) return std::nullopt;
  return "supplies.no_more";
}

void PrepTrimite::BTNadaugaZI() {
  if (!DayRefusal()) SetDays(zileDeExplorare_ + 1);
}

void PrepTrimite::BTNscadeZI() {
  if (zileDeExplorare_ > 0) SetDays(zileDeExplorare_ - 1);
}

void PrepTrimite::BTNpregatesteResursele() {
  ColonyState& state = manager_.state;
  state.nrZileResurseNecesareMisiune = zileDeExplorare_;
  state.resurseApaNecesareMisiune = apaNecesara();
  state.resurseMancareNecesareMisiune = mancareNecesara();
  map_.AdaugaZileDeMisiuneResurse();
}

void PrepTrimite::AuPlecatInMisiune() {
  // Has to come before the sentence is written, since SetDays clears the pattern and puts a bare
  // number in the same label.
  SetDays(0);
  // Until the next press, the days read as a sentence: "0 Days of exploration".
  I18n::Write(*textZileMisiune, "supplies.emptied");
}

void PrepTrimite::ShowSafety() {
  const float oneWayDays = map_.ChosenOneWayDays();
  safeDays->parent()->SetActive(oneWayDays > 0);
  coverage->SetActive(oneWayDays > 0);
  // Must precede the fill colour below, which is copied from the advice label.
  advice.TellForTrip(zileDeExplorare_, oneWayDays);

  safeDays->text = FormatGeneral(2 * oneWayDays);
  // The bar measures against the round trip: 4 days picked for a place 3 days away fill 4 of 6.
  coverage->maxValue = 2 * oneWayDays;
  coverage->value = zileDeExplorare_;
  coverage->fillColor = advice.label->color;
}

void PrepTrimite::SetDays(float days) {
  zileDeExplorare_ = days;
  textZileMisiune->pattern.clear();
  textZileMisiune->text = FormatGeneral(days);
  textApaNecesara->text = FormatGeneral(apaNecesara());
  textMancareNecesara->text = FormatGeneral(mancareNecesara());
  ShowSafety();
}

}  // namespace dustwell
