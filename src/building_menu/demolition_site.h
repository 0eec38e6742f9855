#pragma once

#include "core/building_types.h"
#include "core/site_progress.h"

namespace dustwell {

/// What is left of a recycled building. By day it is worked down while a colonist stands in it, and then it is gone.
/// It is not saved.
class DemolitionSite final : public Component {
 public:
  DemolitionSite(BuildingType demolished, SiteProgress& progress, ColonyState& colony)
      : ticksWhenDeserted_(InfoOf(demolished).beds > 0), progress_(progress), colony_(colony) {}

  void Update(float dt) override;
  void OnTriggerEnter(Collider& other) override;
  /// The first colonist to leave stops the work, whoever stays.
  void OnTriggerExit(Collider& other) override;

 private:
  /// At a house a newcomer waits for the next tick; anywhere else the tick waits for the newcomer.
  bool ticksWhenDeserted_;
  SiteProgress& progress_;
  ColonyState& colony_;
  float cronometru_ = 0;  ///< Seconds to the next tick.
};

}  // namespace dustwell
