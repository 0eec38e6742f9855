#pragma once

#include "platform/ui/widgets.h"

namespace dustwell {

/// Every canvas is at least this large, in canvas units, and has the shape of the screen.
inline constexpr Vec2 kSmallestCanvas{600, 450};

/// Pixels per canvas unit.
float CanvasScale(const Scene& scene);
Vec2 ToCanvas(const Scene& scene, Vec2 pixel);
/// Where a rectangle of the world is seen on the canvas, through the scene's camera.
Rect OnCanvas(const Scene& scene, Rect world);

/// Lays out the canvases that are on screen, and returns their shown widgets from the back to the front.
std::vector<Widget*> ShownWidgets(const Scene& scene);

/// Every widget of the scene, shown or not, in the same order.
std::vector<Widget*> AllWidgets(const Scene& scene);

/// The topmost widget at that pixel that blocks taps, or null when a tap there reaches the world. Where a parent that
/// clips hides part of a widget, that part takes no tap.
Widget* WidgetAt(const Scene& scene, Vec2 pixel);
/// The same among widgets that `ShownWidgets` has just given, without laying them out again.
Widget* WidgetAt(const std::vector<Widget*>& shown, Vec2 canvasPoint);

/// What the interface hides of the world, in pixels: the shown widgets that paint or block taps, but for the
/// ground around a window. `forGood` leaves out what lets taps through, as a notice does that comes and goes.
std::vector<Rect> CoveredAreas(const Scene& scene, bool forGood = false);

/// What Escape and the back key reach: the frontmost usable way out among the shown widgets. A screen that takes
/// every tap and has no usable way out in front of it (the loading screen, a video, a window whose way out is off for
/// now) holds the key back from what lies beneath it.
struct BackKeyTarget {
  Button* wayOut = nullptr;
  bool heldBack = false;  ///< Nothing may take the key, not even the scene.
  /// The window that holds the key back because it answers the key itself (see `Widget::keepsBackKey`), rather
  /// than for want of a way out.
  const Widget* keptBy = nullptr;
};
BackKeyTarget TopmostWayOut(const Scene& scene);

void DrawCanvases(const Scene& scene, Painter& painter);

}  // namespace dustwell
