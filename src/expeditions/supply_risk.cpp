/*
 * Turns days of supplies into one coloured line of advice, leaving the thresholds to RiskOf.
 */
#include "expeditions/supply_risk.h"

#include "shell/i18n.h"

namespace dustwell {

void SupplyAdvice::Say(std::string_view key, Color color) const {
  I18n::Write(*label, key);
  label->color = color;
}

void SupplyAdvice::Tell(SupplyRisk risk) const {
  switch (risk) {
    case SupplyRisk::None:
      return Say("supplies.safe", good);
    case SupplyRisk::OnTheWayBack:
      return Say("supplies.risky_return", bad);
    case SupplyRisk::EveryDay:
      return Say("supplies.risky", bad);
  }
}

void SupplyAdvice::TellForTrip(float supplyDays, float oneWayDays) const {
  // Both ways take equally long: with 5 days of supplies and 3 each way, 5 >= 3 but 5 < 6, hence
  // OnTheWayBack.
  if (oneWayDays == 0) return Say("map.choose", neutral);
  Tell(RiskOf(supplyDays, oneWayDays, oneWayDays));
}

}  // namespace dustwell
