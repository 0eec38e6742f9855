#pragma once

#include "core/colony_state.h"
#include "core/switchable.h"

namespace dustwell {

/// The name of the child of a building that says that it needs repair.
inline constexpr std::string_view kRepairMarkerName = "nevoieDeReparatii";

inline Switchable RepairMarkerOf(const Object& building) { return building.FindChild(kRepairMarkerName); }

/// Sits on a building, and every 500 s of game time shows its marker if it is badly worn; its panel offers the repair
/// sooner. Only a repair hides the marker again.
class UzuraIconita final : public Component {
 public:
  explicit UzuraIconita(const ColonyState& colony) : colony_(colony) {}

  void Update(float dt) override;

 private:
  static constexpr float kCheckSeconds = 500;

  const ColonyState& colony_;
  /// Seconds since the last check. The first is due at once, so that a loaded colony shows its markers.
  float cronometru_ = kCheckSeconds;
};

}  // namespace dustwell
