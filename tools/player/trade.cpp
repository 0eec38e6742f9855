#include <algorithm>

#include "facilities/trade_goods.h"
#include "player/strategy.h"

namespace dustwell {
namespace {

using enum Resource;

constexpr float kDaysOfWaterKept = 2;
constexpr float kFuelKept = 40;
/// Enough for the longest expedition.
constexpr float kMealsKept = 130;
constexpr float kSmallestSale = 30;
constexpr float kAmpleEnergy = 200;

/// Making these would take more work than earning the energy to buy them.
constexpr bool IsBought(Resource resource) { return resource == Water || resource == Tools || resource == Planks; }

int EnergyFor(Resource goods, float amount) {
  const float perEnergy = std::ranges::find(kTradeGoods, goods, &TradeGood::resource)->perEnergy;
  return HeadCount(std::ceil(amount / perEnergy));
}

/// What is never spent: water to drink, and wood enough that the generator does not turn to the planks.
float Reserve(const ColonyState& colony, Resource resource) {
  if (resource == Water) return kDaysOfWaterKept * colony.nrOameni;
  return resource == Wood && colony.nivelCladireApa > 0 ? kFuelKept : 0;
}

float Shortfall(const ColonyState& colony, Amount needed) {
  return needed.quantity + Reserve(colony, needed.resource) - Stock(colony, needed.resource);
}

}  // namespace

bool Raise(Hands& hands, const Cost& price) {
  const ColonyState& colony = hands.colony();
  float energy = 0;
  for (const Amount& part : price) {
    if (IsBought(part.resource)) {
      energy += static_cast<float>(EnergyFor(part.resource, Shortfall(colony, part)));
    } else if (Shortfall(colony, part) > 0) {
      return false;
    } else if (part.resource == Energy) {
      energy += part.quantity;
    }
  }
  if (energy > colony.Rcurent) return false;

  for (const Amount& part : price) {
    const float missing = Shortfall(colony, part);
    if (IsBought(part.resource) && missing > 0) hands.Buy(part.resource, EnergyFor(part.resource, missing));
  }
  return true;
}

void Trade(Hands& hands) {
  const ColonyState& colony = hands.colony();
  const float spareMeals = colony.Rmancare - kMealsKept;
  const bool canOrder = colony.existaMarket && colony.tipResursaCumparata == 0 && colony.Rcurent >= 1;
  if (canOrder && spareMeals >= kSmallestSale && colony.Rcurent < kAmpleEnergy) {
    hands.SellForEnergy(Meals, HeadCount(spareMeals));
  }

  // One energy stays for the market's fee.
  const int forWater = std::min(EnergyFor(Water, colony.nrOameni - colony.Rapa), HeadCount(colony.Rcurent - 1));
  if (forWater > 0) hands.Buy(Water, forWater);
}

}  // namespace dustwell
