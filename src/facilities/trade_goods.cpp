#include "facilities/trade_goods.h"

#include "facilities/facility_menu.h"
#include "facilities/trade_widgets.h"
#include "platform/base/numbers.h"

namespace dustwell {
namespace {

constexpr float kLongStep = 10;
/// Long steps end this far below the stock.
constexpr float kLongStepMargin = 15;

/// What a stepper button's next tap does: "+10", or its bare sign when it would do nothing.
void ShowStep(Label& label, std::string_view sign, float step) {
  label.text = std::string(sign);
  if (step > 0) label.text += FormatGeneral(step);
  ShowAvailable(*label.parent(), step > 0);
}

}  // namespace

float RaisedOffer(float offer, float stock) {
  if (offer >= kLongStep && offer < stock - kLongStepMargin) return offer + kLongStep;
  return offer < stock ? offer + 1 : offer;
}

float LoweredOffer(float offer) { return offer > 0 ? offer - 1 : offer; }

void ShowSteps(const TradeWidgets& view, float offer, float stock) {
  ShowStep(*view.payLess, "\u2212", offer - LoweredOffer(offer));
  ShowStep(*view.payMore, "+", RaisedOffer(offer, stock) - offer);
}

}  // namespace dustwell
