#include "shell/camera_control.h"

#include <algorithm>

#include "platform/engine/engine.h"

namespace dustwell {
namespace {

constexpr float kZoomPerNotch = 0.5f;
/// The view's half width, as a multiple of its half height, that the bounds allow for.
constexpr float kSideMargin = 1.75f;
constexpr float kFogFromSize = 9;
constexpr float kFogDepth = 20;

/// Unlike `std::clamp`, defined for limits that cross.
float Limit(float value, float low, float high) { return value < low ? low : std::min(value, high); }

}  // namespace

void ZOOM_CAMERA::zoom(float increment) {
  float& size = scene().camera.orthographicSize;
  size = Limit(size - increment, limits_.zoomOutMin, limits_.zoomOutMax);
}

void ZOOM_CAMERA::Update(float /*dt*/) {
  FollowFingers();
  zoom(engine().input().scroll * kZoomPerNotch);
  if (limits_.bounds) KeepInBounds();
  ceataInaltime_.color = kWhite.WithAlpha((scene().camera.orthographicSize - kFogFromSize) / kFogDepth);
}

void ZOOM_CAMERA::FollowFingers() {
  const Input& input = engine().input();
  Camera& camera = scene().camera;
  const std::size_t fingers = input.touches.size();
  const bool panning = input.held && !colony_.inConstructie && fingers != 2 && fingers != 3;
  // A drag that resumes takes a new hold, or the map would leap back to where the old one was taken.
  if (!panning || input.pressed) touchStart_.reset();

  if (panning) {
    const Vec2 underPointer = camera.ScreenToWorld(input.pointer);
    if (touchStart_) {
      camera.position = camera.position + (*touchStart_ - underPointer);
    } else {
      touchStart_ = underPointer;
    }
  } else if (fingers == 2) {
    const Touch& a = input.touches[0];
    const Touch& b = input.touches[1];
    const float before = Distance(a.position - a.delta, b.position - b.delta);
    zoom((Distance(a.position, b.position) - before) * limits_.zoomMagnitude);
  }
}

void ZOOM_CAMERA::KeepInBounds() {
  Camera& camera = scene().camera;
  const Vec2 margin = Vec2{kSideMargin, 1} * camera.orthographicSize;
  const Vec2 low = limits_.minCameraPos + margin;
  const Vec2 high = limits_.maxCameraPos - margin;
  camera.position = {Limit(camera.position.x, low.x, high.x), Limit(camera.position.y, low.y, high.y)};
}

void CameraEfectCaldura::Render() { scene().camera.effect = &EffectMaterial; }

}  // namespace dustwell
