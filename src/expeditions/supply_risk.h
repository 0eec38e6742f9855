#pragma once

#include "platform/ui/widgets.h"

namespace dustwell {

/// Of a button whose press would do nothing for now.
inline constexpr float kIdleButtonOpacity = 0.4f;

/// On which days a shortage of supplies may kill the team.
enum class SupplyRisk { None, OnTheWayBack, EveryDay };

/// The risk to a team that has this leg of its journey to finish and then the next, in days.
constexpr SupplyRisk RiskOf(float supplyDays, float thisLeg, float nextLeg) {
  if (supplyDays >= thisLeg + nextLeg) return SupplyRisk::None;
  return supplyDays >= thisLeg ? SupplyRisk::OnTheWayBack : SupplyRisk::EveryDay;
}

/// One line of advice under a figure of supplies, in the colour of good news, bad news or neither.
struct SupplyAdvice {
  Label* label = nullptr;
  Color neutral;
  Color good;
  Color bad;

  void Say(std::string_view key, Color color) const;
  void Tell(SupplyRisk risk) const;
  /// For a trip that has yet to begin. With 0 days, it asks for a destination.
  void TellForTrip(float supplyDays, float oneWayDays) const;
};

}  // namespace dustwell
