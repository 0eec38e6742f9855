#pragma once

#include "building_menu/demolition_rules.h"
#include "core/colony_state.h"
#include "core/site_progress.h"

namespace dustwell {

/// What is left of a recycled building. By day it is worked down while a colonist stands in it, and then it is gone.
/// It is not saved.
class DemolitionSite final : public Component {
 public:
  DemolitionSite(const DemolitionRules& rules, SiteProgress& progress, ColonyState& colony)
      : rules_(rules), progress_(progress), colony_(colony) {}

  void Update(float dt) override;
  void OnTriggerEnter(Collider& other) override;
  /// The first colonist to leave stops the work, whoever stays.
  void OnTriggerExit(Collider& other) override;

 private:
  const DemolitionRules& rules_;
  SiteProgress& progress_;
  ColonyState& colony_;
  float cronometru_ = 0;  ///< Seconds to the next tick.
};

}  // namespace dustwell
