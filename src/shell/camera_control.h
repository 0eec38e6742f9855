#pragma once

#include "core/colony_state.h"
#include "platform/scene/camera.h"
#include "platform/scene/sprite_renderer.h"

namespace dustwell {

struct CameraLimits {
  float zoomOutMin = 4;     ///< The closest view's half height, in world units.
  float zoomOutMax = 10;    ///< The widest view's.
  float zoomMagnitude = 0;  ///< Half height per pixel of pinch, on a screen `kPinchPixels` high.
  bool bounds = false;      ///< Keeps the view between the two corners below.
  Vec2 minCameraPos;
  Vec2 maxCameraPos;
};

/// Lets the player drag the map, and zoom by pinching or with the wheel.
class ZOOM_CAMERA final : public Component {
 public:
  ZOOM_CAMERA(const CameraLimits& limits, SpriteRenderer& fog, const ColonyState& colony)
      : limits_(limits), ceataInaltime_(fog), colony_(colony) {}

  /// A positive increment zooms in.
  void zoom(float increment);

  void Update(float dt) override;

 private:
  /// Zooms so that the world point under the pixel `before` comes to lie under the pixel `after`.
  void ZoomAbout(float increment, Vec2 before, Vec2 after);
  void FollowFingers();
  void KeepInBounds();

  CameraLimits limits_;
  SpriteRenderer& ceataInaltime_;  ///< The haze of the widest views.
  const ColonyState& colony_;
  /// The world point that the pointer holds; nothing when it holds none.
  std::optional<Vec2> touchStart_;
};

/// Draws the world through the heat shimmer.
class CameraEfectCaldura final : public Component {
 public:
  HeatMaterial EffectMaterial;

  void Render() override;
};

}  // namespace dustwell
