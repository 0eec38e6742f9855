#pragma once

#include "platform/scene/contacts.h"

/// What can touch what on the map. Each subsystem connects the pairs of layers that its rules need.
namespace dustwell::layers {

enum : ContactLayer {
  kStructure,  ///< Takes up ground, and no more.
  kWorkplace,  ///< A building or deposit at which a worker arrives.
  kTower,      ///< A defense tower's body.
  kSite,       ///< The trigger of a construction or demolition site.
  kPlacement,
  kColonist,
  kDog,
  kEnemy,
  kProjectile,
  kTowerRange,
  kCaravan,
};

}  // namespace dustwell::layers
