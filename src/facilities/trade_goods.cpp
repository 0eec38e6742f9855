#include "facilities/trade_goods.h"

namespace dustwell {
namespace {

constexpr float kLongStep = 10;
/// Long steps end this far below the stock.
constexpr float kLongStepMargin = 15;

}  // namespace

float RaisedOffer(float offer, float stock) {
  if (offer >= kLongStep && offer < stock - kLongStepMargin) return offer + kLongStep;
  return offer < stock ? offer + 1 : offer;
}

float LoweredOffer(float offer) { return offer > 0 ? offer - 1 : offer; }

}  // namespace dustwell
