/*
 * Connects the widget canvases of a scene with the screen: it lays them out, draws them, and
 * answers what lies at a point, what hides the world and what the back key reaches. Nearly all of
 * this goes through `LaidOutCanvases`, which refreshes the layout first, so the rectangles match
 * the current viewport. The queries work on a flat list of widgets from back to front, while
 * drawing walks the tree to pass tint, shift and clip down. Rectangles are in canvas units until
 * `CanvasScale` turns them into pixels.
 */
#include "platform/ui/canvases.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/scene/scene.h"
#include "platform/ui/layout.h"

namespace dustwell {
namespace {

// In canvas units. A pressed widget sinks by the same amount, so it lands where its shadow was.
constexpr float kShadowDrop = 2.5f;
constexpr Color kPressedTint{0.82f, 0.82f, 0.82f, 1};
constexpr Color kDimmedTint{0.8f, 0.8f, 0.8f, 0.55f};

std::vector<Canvas*> LaidOutCanvases(const Scene& scene) {
  std::vector<Canvas*> onScreen;
  for (Canvas* canvas : scene.canvases()) {
    if (!canvas->live()) continue;
    Layout::Refresh(*canvas, {{}, ToCanvas(scene, scene.camera.viewport)}, scene.engine().typesetter.RightToLeft());
    onScreen.push_back(canvas);
  }
  return onScreen;
}

// A parent comes before its children and a sibling before the later ones, which is what makes the
// list run from back to front. Unless `hiddenToo` is set, an inactive widget leaves out everything
// below it as well.
void Collect(Widget& widget, bool hiddenToo, std::vector<Widget*>& widgets) {
  if (!widget.active() && !hiddenToo) return;
  widgets.push_back(&widget);
  for (Widget* child : widget.children()) Collect(*child, hiddenToo, widgets);
}

/// What a widget's look owes to the widgets above it.
struct Inherited {
  Color tint;
  Vec2 shift;
  std::optional<Rect> clip;
};

void DrawBackground(const Widget& widget, Painter& painter, Rect pixels, float scale, Color tint) {
  const Style& style = widget.style;
  const float radius = std::min({style.paint.radius * scale, pixels.size.x / 2, pixels.size.y / 2});
  if (style.shadow.a > 0 && !widget.pressed() && !widget.dimmed()) {
    // Under an opaque background only its lower edge shows, and a window's worth of hidden pixels is slow to fill.
    const float drop = kShadowDrop * scale;
    // Twice the radius leaves the strip room for its full lower corners. With a height of 100, a
    // radius of 16 and a drop of 5 pixels it is 37 high, from 32 above the lower edge to 5 below
    // it.
    const float height = style.paint.fill.a * tint.a < 1 ? pixels.size.y : std::min(pixels.size.y, 2 * radius + drop);
    const Rect lower{{pixels.origin.x, pixels.End().y + drop - height}, {pixels.size.x, height}};
    painter.DrawBox(lower, {.fill = style.shadow * tint, .radius = radius});
  }
  if (style.paint.fill.a > 0 || style.paint.borderWidth > 0) {
    painter.DrawBox(pixels,
                    {style.paint.fill * tint, style.paint.border * tint, style.paint.borderWidth * scale, radius});
  }
}

void Draw(Widget& widget, Painter& painter, float scale, const Inherited& above) {
  if (!widget.active() || widget.style.opacity <= 0) return;
  Inherited own = above;
  own.tint.a *= widget.style.opacity;
  if (widget.dimmed()) own.tint = own.tint * kDimmedTint;
  if (widget.pressed()) {
    own.tint = own.tint * kPressedTint;
    // Only the drawing moves, and the children with it. `rect()` stays as it is, so `ShowsAt`
    // still tests the place of the unpressed widget.
    own.shift.y += kShadowDrop;
  }
  const Rect pixels = Rect{widget.rect().origin + own.shift, widget.rect().size} * scale;

  DrawBackground(widget, painter, pixels, scale, own.tint);
  widget.DrawContent(painter, pixels.Inset(widget.style.padding * scale), scale, own.tint);
  if (widget.style.clips) painter.SetClip(own.clip = pixels);
  for (Widget* child : widget.children()) Draw(*child, painter, scale, own);
  // Puts the parent's clip back, or the siblings drawn next would be cut to this widget.
  if (widget.style.clips) painter.SetClip(above.clip);
}

/// The point is on the widget, and no parent that clips hides it there.
bool ShowsAt(const Widget& widget, Vec2 canvasPoint) {
  for (const Widget* above = widget.parent(); above; above = above->parent()) {
    if (above->style.clips && !above->rect().Contains(canvasPoint)) return false;
  }
  return widget.rect().Contains(canvasPoint);
}

/// It is that widget or lies inside it.
bool Within(const Widget& widget, const Widget& outer) {
  for (const Widget* inner = &widget; inner; inner = inner->parent()) {
    if (inner == &outer) return true;
  }
  return false;
}

}  // namespace

float CanvasScale(const Scene& scene) {
  const Vec2 screen = scene.camera.viewport;
  // The smaller ratio keeps both sides at or above the smallest canvas: 1920 by 1080 pixels give
  // 3.2 and 2.4, so the scale is 2.4 and the canvas 800 by 450.
  return std::min(screen.x / kSmallestCanvas.x, screen.y / kSmallestCanvas.y);
}

Vec2 ToCanvas(const Scene& scene, Vec2 pixel) { return pixel / CanvasScale(scene); }

Rect OnCanvas(const Scene& scene, Rect world) {
  // Where the world is drawn. Its y grows upwards and the canvas's downwards.
  const Camera camera = scene.camera.OnWholePixels();
  const Vec2 topLeft = ToCanvas(scene, camera.WorldToScreen({world.origin.x, world.End().y}));
  const Vec2 bottomRight = ToCanvas(scene, camera.WorldToScreen({world.End().x, world.origin.y}));
  return {topLeft, bottomRight - topLeft};
}

std::vector<Widget*> ShownWidgets(const Scene& scene) {
  std::vector<Widget*> widgets;
  for (Canvas* canvas : LaidOutCanvases(scene)) Collect(*canvas, false, widgets);
  return widgets;
}

std::vector<Widget*> AllWidgets(const Scene& scene) {
  std::vector<Widget*> widgets;
  // No layout is run here, so the rectangles of these widgets may be out of date.
  for (Canvas* canvas : scene.canvases()) Collect(*canvas, true, widgets);
  return widgets;
}

Widget* WidgetAt(const Scene& scene, Vec2 pixel) { return WidgetAt(ShownWidgets(scene), ToCanvas(scene, pixel)); }

Widget* WidgetAt(const std::vector<Widget*>& shown, Vec2 canvasPoint) {
  Widget* top = nullptr;
  for (Widget* widget : shown) {
    // The list runs from back to front, so a later match replaces an earlier one.
    if (widget->style.blocksTaps && ShowsAt(*widget, canvasPoint)) top = widget;
  }
  return top;
}

std::vector<Rect> CoveredAreas(const Scene& scene, bool forGood) {
  const float scale = CanvasScale(scene);
  std::vector<Rect> covered;
  for (const Widget* widget : ShownWidgets(scene)) {
    const Style& style = widget->style;
    const bool paints = style.opacity > 0 && (style.paint.fill.a > 0 || style.paint.borderWidth > 0);
    // A widget that blocks taps counts either way, one that merely paints counts unless `forGood`
    // is set, and a backdrop never does.
    if (((paints && !forGood) || style.blocksTaps) && !style.backdrop) covered.push_back(widget->rect() * scale);
  }
  return covered;
}

BackKeyTarget TopmostWayOut(const Scene& scene) {
  const std::vector<Widget*> shown = ShownWidgets(scene);
  const Widget* keeper = nullptr;
  for (const Widget* widget : shown) {
    if (widget->keepsBackKey) keeper = widget;
  }
  for (std::size_t index = shown.size(); index-- > 0;) {
    Widget& widget = *shown[index];
    // The children of the keeper come after it in the list and so are met first on this walk from
    // the front: a usable way out inside the keeper wins over the keeper itself.
    if (&widget == keeper) return {.heldBack = true, .keptBy = keeper};
    // On the keeper's own canvas, a widget in front of it but outside it can neither offer a way
    // out nor hold the key back. Canvases further in front are still searched in full.
    if (keeper && &widget.root() == &keeper->root() && !Within(widget, *keeper)) continue;
    auto* button = dynamic_cast<Button*>(&widget);
    if (button && button->wayOut && button->interactable) return {.wayOut = button};
    // A window's own way out lies within it, and so comes after it among the shown widgets.
    if (widget.style.blocksTaps && widget.rect().Encloses(widget.root().rect())) return {.heldBack = true};
  }
  return {};
}

void DrawCanvases(const Scene& scene, Painter& painter) {
  for (Canvas* canvas : LaidOutCanvases(scene)) Draw(*canvas, painter, CanvasScale(scene), {});
}

}  // namespace dustwell
