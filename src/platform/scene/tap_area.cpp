/*
 * Picks the area that a tap reaches in two passes: first among the areas that contain the point,
 * then, if there is none, among those that a fingertip's width would bring to it.
 */
#include "platform/scene/tap_area.h"

#include <algorithm>

#include "platform/scene/scene.h"

namespace dustwell {
namespace {

bool IsInFront(const TapArea& area, const TapArea& other) {
  if (area.priority != other.priority) return area.priority > other.priority;
  // Equal heights count as in front, so the area met later in the list wins.
  return area.object().WorldPosition().y <= other.object().WorldPosition().y;
}

/// It is on the map, and taps from there reach it.
bool TakesTapsFrom(const TapArea& area, TapArea::Reach from) {
  // Relies on the order of `Reach`: an `OverWindows` area also takes taps from the bare map.
  return area.live() && !area.object().doomed() && area.reach >= from;
}

/// How far the point lies outside the rectangle: 0 inside it.
float DistanceOutside(const Rect& rect, Vec2 point) {
  const Vec2 nearest{std::clamp(point.x, rect.origin.x, rect.End().x),
                     std::clamp(point.y, rect.origin.y, rect.End().y)};
  return Distance(point, nearest);
}

}  // namespace

TapArea* TapAreaAt(const Scene& scene, Vec2 point, TapArea::Reach from, float fingertip) {
  TapArea* top = nullptr;
  for (TapArea* area : scene.tapAreas()) {
    if (!TakesTapsFrom(*area, from) || !area->WorldBounds().Contains(point)) continue;
    if (!top || IsInFront(*area, *top)) top = area;
  }
  if (top || fingertip <= 0) return top;

  float nearest = 0;
  for (TapArea* area : scene.tapAreas()) {
    if (!TakesTapsFrom(*area, from)) continue;
    const Rect bounds = area->WorldBounds();
    // Only sides shorter than the fingertip grow: with a fingertip of 1, an area of 0.4 by 2
    // reaches 0.3 further left and right.
    const Vec2 reached{std::max(bounds.size.x, fingertip), std::max(bounds.size.y, fingertip)};
    if (!Rect::Around(bounds.Center(), reached).Contains(point)) continue;
    const float distance = DistanceOutside(bounds, point);
    if (!top || distance < nearest || (distance == nearest && IsInFront(*area, *top))) {
      top = area;
      nearest = distance;
    }
  }
  return top;
}

}  // namespace dustwell
