#pragma once

#include "platform/scene/object.h"

namespace dustwell {

/// Makes its object take taps and drags: `OnTap` and `OnDrag` reach the object's components. Where areas overlap, the
/// highest priority wins, then the one lowest on the map. Anything of the interface that blocks taps comes first.
class TapArea final : public Component {
 public:
  explicit TapArea(Rect localBounds, int tapPriority = 0) : bounds(localBounds), priority(tapPriority) {}

  Rect bounds;  ///< World units, relative to the object.
  int priority;

  Rect WorldBounds() const { return {object().WorldPosition() + bounds.origin, bounds.size}; }
};

/// The area that a tap at that world point would reach, or null.
TapArea* TapAreaAt(const Scene& scene, Vec2 point);

}  // namespace dustwell
