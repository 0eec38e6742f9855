#pragma once

#include "platform/scene/object.h"
#include "platform/scene/painter.h"

namespace dustwell {

/// From the back to the front. Within `Standing`, what is lower on the map is in front; elsewhere, what is newer.
enum class DrawLayer { Ground, Decal, Standing, Air, Weather, Light, Marker };

/// Draws a picture at its object. A child's picture is ordered by where its root stands, so that they stay together.
class SpriteRenderer final : public Component {
 public:
  explicit SpriteRenderer(Sprite picture, DrawLayer drawLayer = DrawLayer::Standing)
      : sprite(std::move(picture)), layer(drawLayer) {}

  Sprite sprite;
  DrawLayer layer;
  Color color;  ///< Multiplies the picture.
  Blend blend = Blend::Normal;
  bool flipX = false;
  float front = 0;          ///< How far below the object its picture meets the ground, for the `Standing` order.
  bool coversView = false;  ///< Stretches over the whole screen, wherever the object is.

  // These change the look alone, for animation from `Render`.
  Vec2 offset;     ///< World units.
  float tilt = 0;  ///< Degrees counter-clockwise.
  float zoom = 1;
};

/// Draws every live sprite of the scene through its camera.
void DrawWorld(const Scene& scene, Painter& painter, float seconds);

}  // namespace dustwell
