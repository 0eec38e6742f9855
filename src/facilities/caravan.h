#pragma once

#include "core/colony_state.h"
#include "platform/scene/object.h"

namespace dustwell {

/// The merchant who crosses the map each day from west to east, and stops at the market if an order is pending.
class CaravanaMarket final : public Component {
 public:
  explicit CaravanaMarket(ColonyState& colony) : colony_(colony) {}

  void Start() override;
  void Update(float dt) override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Routine AsteaptaInFataLaMarket();  ///< Waits at the market, then delivers.
  void SchimbResurse();              ///< Hands over the order and leaves.

  ColonyState& colony_;
  Vec2 directieMers_;  ///< Where it is walking to.
};

}  // namespace dustwell
