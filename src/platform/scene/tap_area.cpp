#include "platform/scene/tap_area.h"

#include "platform/scene/scene.h"

namespace dustwell {
namespace {

bool IsInFront(const TapArea& area, const TapArea& other) {
  if (area.priority != other.priority) return area.priority > other.priority;
  return area.object().WorldPosition().y <= other.object().WorldPosition().y;
}

}  // namespace

TapArea* TapAreaAt(const Scene& scene, Vec2 point, TapArea::Reach from) {
  TapArea* top = nullptr;
  for (TapArea* area : scene.tapAreas()) {
    if (!area->live() || area->object().doomed() || !area->WorldBounds().Contains(point)) continue;
    if (area->reach < from) continue;
    if (!top || IsInFront(*area, *top)) top = area;
  }
  return top;
}

}  // namespace dustwell
