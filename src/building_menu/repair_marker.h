#pragma once

#include <optional>

#include "core/colony_state.h"
#include "core/switchable.h"

namespace dustwell {

/// The name of the child of a building that says that it needs repair.
inline constexpr std::string_view kRepairMarkerName = "nevoieDeReparatii";

inline Switchable RepairMarkerOf(const Object& building) { return building.FindChild(kRepairMarkerName); }

/// Sits on a building, and shows its marker in the step in which it becomes badly worn: its panel offers the repair
/// from that step too. Only a repair hides the marker again.
class UzuraIconita final : public Component {
 public:
  explicit UzuraIconita(const ColonyState& colony) : colony_(colony) {}

  void Start() override;
  void LateUpdate(float dt) override;

 private:
  const ColonyState& colony_;
  std::optional<int> slot_;  ///< Of the building, which its name gives.
};

}  // namespace dustwell
