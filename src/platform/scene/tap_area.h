#pragma once

#include "platform/scene/object.h"

namespace dustwell {

/// Makes its object take taps and drags: `OnTap` and `OnDrag` reach the object's components. Where areas overlap, the
/// highest priority wins, then the one lowest on the map. Anything of the interface that blocks taps comes first.
class TapArea final : public Component {
 public:
  /// Where taps reach it from.
  enum class Reach {
    Map,          ///< Only where the map is bare.
    OverWindows,  ///< Also through the backdrop around a window, though not through the window itself.
  };

  explicit TapArea(Rect localBounds, int tapPriority = 0, Reach tapReach = Reach::Map)
      : bounds(localBounds), priority(tapPriority), reach(tapReach) {}

  Rect bounds;  ///< World units, relative to the object.
  int priority;
  Reach reach;

  Rect WorldBounds() const { return {object().WorldPosition() + bounds.origin, bounds.size}; }
};

/// Hands the taps on its object to its parent: for a part that stands out of the parent's own area, such as a marker
/// over a roof, but stands for the parent.
class TapsForParent final : public Component {
 public:
  void OnTap() override {
    if (Object* parent = object().parent()) parent->Tell(&Component::OnTap);
  }
};

/// The area that a tap at that world point would reach, among those that taps reach from `from`, or null. Where the
/// point is in none, an area narrower than `fingertip` (world units) takes it as though it were that wide, the nearest
/// first: a finger can't aim finer than its tip, whatever the zoom.
TapArea* TapAreaAt(const Scene& scene, Vec2 point, TapArea::Reach from = TapArea::Reach::Map, float fingertip = 0);

}  // namespace dustwell
