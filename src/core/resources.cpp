/*
 * Checks and moves the colony's stocks by lists of amounts, finding each stock through the table
 * of resources. CanAfford is the shared test behind TryPay and RefusalToPay, while Pay and Receive
 * change the stocks unchecked.
 */
#include "core/resources.h"

#include <algorithm>

namespace dustwell {

std::optional<Resource> ResourceOfMarketCode(float code) {
  const auto found = std::find_if(kResources.begin(), kResources.end(),
                                  [&](const ResourceInfo& info) { return info.marketCode == code; });
  // Code 0 does find a row, that of the untraded weapons, so it is turned away here.
  if (code == 0 || found == kResources.end()) return std::nullopt;
  return found->resource;
}

bool CanAfford(const ColonyState& state, const Cost& cost, Threshold threshold) {
  const float slack = threshold == Threshold::AboveCostLessOne ? 1 : 0;
  return std::all_of(cost.begin(), cost.end(), [&](Amount amount) {
    const float stock = Stock(state, amount.resource);
    // For a cost of 15, a stock of 14.5 passes AboveCostLessOne alone, and 15 fails only
    // AboveCost.
    return threshold == Threshold::AtLeastCost ? stock >= amount.quantity : stock > amount.quantity - slack;
  });
}

void Pay(ColonyState& state, const Cost& cost) {
  for (const Amount& amount : cost) Stock(state, amount.resource) -= amount.quantity;
}

bool TryPay(ColonyState& state, const Cost& cost, Threshold threshold) {
  if (!CanAfford(state, cost, threshold)) return false;
  Pay(state, cost);
  return true;
}

Refusal RefusalToPay(const ColonyState& state, const Cost& cost, Threshold threshold) {
  if (CanAfford(state, cost, threshold)) return std::nullopt;
  return kShortOfSupplies;
}

void Receive(ColonyState& state, const Cost& goods) {
  for (const Amount& amount : goods) Stock(state, amount.resource) += amount.quantity;
}

}  // namespace dustwell
