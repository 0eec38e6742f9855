#pragma once

#include "platform/ui/widgets.h"

namespace dustwell {

/// Gives each widget of a tree its rectangle. Widths are settled first, from the top down, since text is as tall as
/// its width makes it. Where a row or column has room to spare, growing children share it; where it is short, each
/// child gives up the same share of what it can.
///
/// In a right-to-left language the whole tree is mirrored once it is laid out: start and end swap in every row, grid
/// and anchor, and a widget that keeps its direction moves as a whole. A framed picture (a map, with things pinned to
/// it) keeps its place in its parent, so that the same part of it stays in view.
class Layout {
 public:
  static void Run(Widget& root, Rect area, bool rightToLeft = false);
  /// Lays out a canvas again only if something that its layout reads has changed since the last time: a widget's
  /// style, its being shown, its content (a label's text, figures or font), a child added or removed, the area, the
  /// direction or the language. So asking where things are as often as one likes costs a walk of the tree.
  static void Refresh(Canvas& canvas, Rect area, bool rightToLeft);

 private:
  /// One child along a row or column.
  struct Span {
    float size = 0;
    float minimum = 0;
    float grow = 0;
  };
  using Widgets = std::vector<Widget*>;

  explicit Layout(std::uint64_t pass) : pass_(pass) {}

  static void Lay(Widget& root, Rect area, bool rightToLeft);
  /// Nothing that the last layout read of the widget and those shown in it has changed.
  static bool StillHolds(const Widget& widget);
  /// Remembers what the layout read of them.
  static void Keep(Widget& widget);

  static void Distribute(std::vector<Span>& spans, float room, float gap);
  /// Widens the shares below their floors by what the other shares have above theirs.
  static void RaiseToFloors(std::vector<Span>& spans, const std::vector<float>& floors);

  Measure MeasureWidget(Widget& widget, float width);
  Measure MeasureChildren(Widget& widget, float width);
  std::vector<Span> RowSpans(const Widgets& children, float width, float gap);
  std::vector<Span> GridRows(const Widgets& children, const Style& style, float width);
  float WidthWithin(Widget& child, float room, bool stretch);

  void Arrange(Widget& widget, Rect area);
  void ArrangeStack(const Widgets& children, Rect inner);
  void ArrangeRow(const Widgets& children, const Style& style, Rect inner);
  void ArrangeColumn(const Widgets& children, const Style& style, Rect inner);
  void ArrangeGrid(const Widgets& children, const Style& style, Rect inner);

  /// Reflects the widget and its children across the vertical line at `axis`.
  static void Mirror(Widget& widget, float axis);
  static void Shift(Widget& widget, float dx);

  std::uint64_t pass_;
};

}  // namespace dustwell
