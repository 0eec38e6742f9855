#pragma once

#include "core/tags.h"
#include "platform/base/random.h"
#include "platform/scene/scene.h"

// Where the agents go. Each search ("gaseste ... apropiat": find the nearest) gives null when there is nothing.

namespace dustwell {

/// Hunters aim this far beside their prey.
inline constexpr Vec2 kBesidePrey{-0.02f, -0.02f};

/// A point whose coordinates each lie within `range` of the colony's centre.
inline Vec2 PointNearCenter(Random& random, float range) {
  return {random.Real(-range, range), random.Real(-range, range)};
}

inline const Object* Nearest(std::string_view tag, const Object& to) {
  return to.scene().FindNearestWithTag(tag, to.position);
}

/// An enemy.
inline const Object* GasesteInamicApropiat(const Object& to) { return Nearest(tags::kEnemy, to); }
/// A colonist.
inline const Object* GasesteAdversarApropiat(const Object& to) { return Nearest(tags::kColonist, to); }
/// A defense tower.
inline const Object* GasesteTurnApropiat(const Object& to) { return Nearest(tags::kDefenseTower, to); }
/// A wood deposit.
inline const Object* GasesteLemnApropiat(const Object& to) { return Nearest(tags::kWoodDeposit, to); }
/// A metal deposit.
inline const Object* GasesteFierApropiat(const Object& to) { return Nearest(tags::kMetalDeposit, to); }

}  // namespace dustwell
