#pragma once

#include <cmath>

#include "platform/base/math.h"

namespace dustwell {

/// A full-screen pass over the world that makes it waver.
struct HeatMaterial {
  float magnitude = 0;  ///< "_Magnitude": the displacement as a share of the screen; 0 leaves the picture unchanged.
};

/// The orthographic view on a scene's world.
struct Camera {
  Vec2 position;
  float orthographicSize = 5;  ///< Half the height of the view, in world units.
  Vec2 viewport{1280, 720};    ///< Pixels; the engine keeps it up to date.
  Color background{0, 0, 0, 1};
  const HeatMaterial* effect = nullptr;
  /// How far down from the top of the screen, and up from its bottom, the interface covers the view for good, in
  /// pixels: the map must be able to come out from under it.
  float coveredTop = 0;
  float coveredBottom = 0;

  float PixelsPerUnit() const { return viewport.y / (2 * orthographicSize); }
  Vec2 ScreenToWorld(Vec2 pixel) const { return position + (pixel - viewport / 2) * Vec2{1, -1} / PixelsPerUnit(); }
  Vec2 WorldToScreen(Vec2 point) const { return viewport / 2 + (point - position) * Vec2{1, -1} * PixelsPerUnit(); }
  /// The same view, moved by less than half a pixel so that the world's origin lies on a whole pixel of the screen.
  /// The world is drawn through it: a view that pans by parts of a pixel, as a finger on glass does, moves what it
  /// shows by whole pixels, so that the ground drawn for one frame serves the next.
  Camera OnWholePixels() const {
    const Vec2 origin = WorldToScreen({});
    const Vec2 snapped{std::round(origin.x), std::round(origin.y)};
    Camera camera = *this;
    camera.position = position + (origin - snapped) * Vec2{1, -1} / PixelsPerUnit();
    return camera;
  }
};

}  // namespace dustwell
