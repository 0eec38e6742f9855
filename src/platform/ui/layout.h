#pragma once

#include "platform/ui/widgets.h"

namespace dustwell {

/// Gives each widget of a tree its rectangle. Widths are settled first, from the top down, since text is as tall as
/// its width makes it. Where a row or column has room to spare, growing children share it; where it is short, each
/// child gives up the same share of what it can.
class Layout {
 public:
  static void Run(Widget& root, Rect area);

 private:
  /// One child along a row or column.
  struct Span {
    float size = 0;
    float minimum = 0;
    float grow = 0;
  };
  using Widgets = std::vector<Widget*>;

  explicit Layout(std::uint64_t pass) : pass_(pass) {}

  static void Distribute(std::vector<Span>& spans, float room, float gap);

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

  std::uint64_t pass_;
};

}  // namespace dustwell
