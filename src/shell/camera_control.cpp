#include "shell/camera_control.h"

#include <algorithm>

#include "platform/engine/engine.h"

namespace dustwell {
namespace {

constexpr float kZoomPerNotch = 0.5f;
/// The height of the screen whose pixels a pinch is measured in. A finger crosses more pixels of a denser screen, but
/// the same share of it, and zooms as far.
constexpr float kPinchPixels = 720;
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

void ZOOM_CAMERA::ZoomAbout(float increment, Vec2 before, Vec2 after) {
  Camera& camera = scene().camera;
  const Vec2 held = camera.ScreenToWorld(before);
  zoom(increment);
  camera.position = camera.position + held - camera.ScreenToWorld(after);
}

void ZOOM_CAMERA::Update(float /*dt*/) {
  const Input& input = engine().input();
  FollowFingers();
  if (input.scroll != 0) {
    ZoomAbout(input.scroll * kZoomPerNotch, input.pointer, input.pointer);
  } else {
    zoom(0);  // Keeps the view within its limits.
  }
  if (limits_.bounds) KeepInBounds();
  ceataInaltime_.color = kWhite.WithAlpha((scene().camera.orthographicSize - kFogFromSize) / kFogDepth);
}

void ZOOM_CAMERA::FollowFingers() {
  const Input& input = engine().input();
  Camera& camera = scene().camera;
  const std::size_t fingers = input.touches.size();
  const bool panning = input.held && !colony_.inConstructie && fingers != 2 && fingers != 3;
  // A drag that resumes takes a new hold, or the map would leap back to where the old one was taken.
  if (!panning || input.regripped) touchStart_.reset();

  if (panning) {
    const Vec2 underPointer = camera.ScreenToWorld(input.pointer);
    if (touchStart_) {
      camera.position = camera.position + (*touchStart_ - underPointer);
    } else {
      touchStart_ = underPointer;
    }
  } else if (fingers == 2) {
    // The point between the fingers keeps the spot of the map that it held, as they spread and as they move.
    const Touch& a = input.touches[0];
    const Touch& b = input.touches[1];
    const Vec2 aBefore = a.position - a.delta;
    const Vec2 bBefore = b.position - b.delta;
    const float spread =
        (Distance(a.position, b.position) - Distance(aBefore, bBefore)) * kPinchPixels / camera.viewport.y;
    ZoomAbout(spread * limits_.zoomMagnitude, (aBefore + bBefore) / 2, (a.position + b.position) / 2);
  }
}

void ZOOM_CAMERA::KeepInBounds() {
  Camera& camera = scene().camera;
  const float size = camera.orthographicSize;
  // Up and down, the map's edges may come as far as the edges of the view that the interface leaves open, so that
  // nothing near them has to stay under it.
  const float perPixel = 1 / camera.PixelsPerUnit();
  const Vec2 low = limits_.minCameraPos + Vec2{kSideMargin * size, size - camera.coveredBottom * perPixel};
  const Vec2 high = limits_.maxCameraPos - Vec2{kSideMargin * size, size - camera.coveredTop * perPixel};
  camera.position = {Limit(camera.position.x, low.x, high.x), Limit(camera.position.y, low.y, high.y)};
}

void CameraEfectCaldura::Render() { scene().camera.effect = &EffectMaterial; }

}  // namespace dustwell
