/*
 * Computes the rectangles of a widget tree by measuring and arranging. Measuring works out, for an
 * available width, how large a widget would like to be and how small it can get; arranging gives a
 * widget its rectangle and divides the inside among its active children by the flow of its style.
 * `Lay` does this from left to right and then mirrors the result if asked to. `Run` lays out every
 * time, while `Refresh` first compares the canvas with what `Keep` recorded and returns early when
 * nothing has changed. All rectangles share one coordinate system, so a widget that moves has to
 * take its descendants along.
 */
#include "platform/ui/layout.h"

#include <algorithm>

namespace dustwell {
namespace {

// Inactive children are left out before anything is counted, so they take neither room nor a gap.
std::vector<Widget*> ActiveChildren(const Widget& widget) {
  std::vector<Widget*> active = widget.children();
  std::erase_if(active, [](const Widget* child) { return !child->active(); });
  return active;
}

// Three children with a gap of 8 need 16. The test also keeps `count - 1` from wrapping around
// when there are no children.
float Gaps(std::size_t count, float gap) { return count > 1 ? gap * static_cast<float>(count - 1) : 0; }

/// How far along the spare room an alignment starts.
float Lead(Align align, float spare) { return align == Align::Center ? spare / 2 : align == Align::End ? spare : 0; }

// The style must have at least one column. Four columns with a gap of 10 in a width of 430 are 100
// wide each.
float CellWidth(const Style& style, float width) {
  return (width - Gaps(style.columns, style.gap)) / static_cast<float>(style.columns);
}

Vec2 Max(Vec2 a, Vec2 b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }

/// Where a framed widget starts along one axis: centred on its focus, but leaving no gap that it could fill.
float FramedStart(float room, float length, float focusCenter) {
  // With a room of 100 and a length of 300, a focus at 200 gives -150, which puts it in the
  // middle; a focus at 40 would give 10 and leave a gap, so the start is held at 0. The bounds are
  // in order because the length exceeds the room here.
  return length > room ? std::clamp(room / 2 - focusCenter, room - length, 0.0f) : (room - length) / 2;
}

Rect FramedArea(const Framing& framing, Rect room) {
  const float covering = std::max(room.size.x / framing.size.x, room.size.y / framing.size.y);
  // The picture covers the room unless that would crop the focus. For a size of 200 by 100 in a
  // room of 400 by 300, covering takes a scale of 3, but a focus 160 wide allows only 2.5, so the
  // picture becomes 500 by 250 and leaves 25 free above and below.
  const float scale = std::min({covering, room.size.x / framing.focus.size.x, room.size.y / framing.focus.size.y});
  const Vec2 size = framing.size * scale;
  const Vec2 focus = framing.focus.Center() * scale;
  const Vec2 start{FramedStart(room.size.x, size.x, focus.x), FramedStart(room.size.y, size.y, focus.y)};
  return {room.origin + start, size};
}

template <typename Spans, typename Field>
float Total(const Spans& spans, Field field, float gap) {
  float total = Gaps(spans.size(), gap);
  for (const auto& span : spans) total += span.*field;
  return total;
}

}  // namespace

void Layout::Run(Widget& root, Rect area, bool rightToLeft) {
  // Its rectangles may not be the ones that a layout of the whole canvas gives.
  ++Widget::treeEdits_;
  // The counter raised above is shared by all widgets, so the next `Refresh` of every canvas lays
  // it out again.
  Lay(root, area, rightToLeft);
}

void Layout::Refresh(Canvas& canvas, Rect area, bool rightToLeft) {
  const std::optional<Canvas::LaidOut>& last = canvas.laidOut_;
  // `StillHolds` walks the whole tree, so it comes last, after the cheap comparisons.
  if (last && last->area == area && last->rightToLeft == rightToLeft && last->treeEdits == Widget::treeEdits_ &&
      StillHolds(canvas)) {
    return;
  }
  Lay(canvas, area, rightToLeft);
  Keep(canvas);
  canvas.laidOut_ = {area, rightToLeft, Widget::treeEdits_};
}

void Layout::Lay(Widget& root, Rect area, bool rightToLeft) {
  static std::uint64_t passes = 0;
  // The new pass number makes the measures of earlier passes invalid without a walk to clear them.
  Layout(++passes).Arrange(root, area);
  if (rightToLeft) Mirror(root, area.Center().x);
}

// Below an inactive child nothing is compared, as it has no part in the layout; a change of its
// active state alone calls for a new one. What is compared here has to match what `Keep` records.
bool Layout::StillHolds(const Widget& widget) {
  if (widget.style != widget.laidOutStyle_ || widget.ContentChanged()) return false;
  for (const Widget* child : widget.children()) {
    if (child->active() != child->laidOutActive_ || (child->active() && !StillHolds(*child))) return false;
  }
  return true;
}

void Layout::Keep(Widget& widget) {
  widget.laidOutStyle_ = widget.style;
  widget.KeepContent();
  for (Widget* child : widget.children()) {
    child->laidOutActive_ = child->active();
    if (child->active()) Keep(*child);
  }
}

void Layout::Mirror(Widget& widget, float axis) {
  // Reflects the rectangle about the axis: with an axis at 400, a widget from 100 to 250 goes to
  // 550 to 700. Descendants use the same axis, so they stay inside their mirrored parent.
  const float x = 2 * axis - widget.rect_.End().x;
  if (widget.style.KeepsDirection()) {
    // The widget takes its mirrored place, but its inside keeps the left-to-right arrangement.
    Shift(widget, x - widget.rect_.origin.x);
    return;
  }
  const float dx = x - widget.rect_.origin.x;
  widget.rect_.origin.x = x;
  widget.mirrored_ = true;
  for (Widget* child : ActiveChildren(widget)) {
    // A framed picture is a view of something with no direction, such as the world: its place in the parent says
    // which part of it is in view, so it moves with the parent and shows the same part.
    if (child->style.framing) {
      Shift(*child, dx);
    } else {
      Mirror(*child, axis);
    }
  }
}

void Layout::Shift(Widget& widget, float dx) {
  widget.rect_.origin.x += dx;
  widget.mirrored_ = false;
  for (Widget* child : ActiveChildren(widget)) Shift(*child, dx);
}

// Fits the spans to the room, by growing them in proportion to their shares or by squeezing them
// towards their minimums. Sizes of 50 and 50 with a gap of 10 in a room of 200 leave 90, which
// shares of 1 and 2 turn into 80 and 110. Sizes of 100 and 60 with minimums of 40 and 60 in a room
// of 130 without a gap give up half the slack and become 70 and 60.
void Layout::Distribute(std::vector<Span>& spans, float room, float gap) {
  const float wanted = Total(spans, &Span::size, gap);
  if (wanted <= room) {
    const float shares = Total(spans, &Span::grow, 0);
    for (Span& span : spans) span.size += shares > 0 ? (room - wanted) * span.grow / shares : 0;
  } else if (const float slack = wanted - Total(spans, &Span::minimum, gap); slack > 0) {
    // The squeeze stops at 1, so no span goes below its minimum, and the spans may then still be
    // longer than the room.
    const float squeeze = std::min(1.0f, (wanted - room) / slack);
    for (Span& span : spans) span.size -= (span.size - span.minimum) * squeeze;
  }
}

Measure Layout::MeasureWidget(Widget& widget, float width) {
  // A widget remembers a single measure, for the last width asked about in this pass. Without it,
  // measuring again at each level on the way down would repeat the work for whole subtrees.
  if (widget.measuredPass_ == pass_ && widget.measuredWidth_ == width) return widget.measure_;

  const Style& style = widget.style;
  const Vec2 frame = style.padding * 2;
  // `width` is the room on offer, frame included. A fixed width takes its place even when it is
  // larger.
  const float inner = std::max(0.0f, style.width.value_or(std::min(width, style.maxWidth)) - frame.x);
  const Measure own = widget.MeasureContent(inner);
  const Measure children = MeasureChildren(widget, inner);
  Measure measure{Max(Max(own.preferred, children.preferred) + frame, style.minSize),
                  Max(Max(own.minimum, children.minimum) + frame, style.minSize)};
  // Fixed sizes are set last and so override the content and `minSize` alike; they also leave no
  // slack to squeeze.
  if (style.width) measure.preferred.x = measure.minimum.x = *style.width;
  if (style.height) measure.preferred.y = measure.minimum.y = *style.height;

  widget.measuredPass_ = pass_;
  widget.measuredWidth_ = width;
  return widget.measure_ = measure;
}

Measure Layout::MeasureChildren(Widget& widget, float width) {
  const Style& style = widget.style;
  const Widgets children = ActiveChildren(widget);
  Measure total;
  if (style.flow == Flow::Row) {
    const std::vector<Span> spans = RowSpans(children, width, style.gap);
    total.preferred.x = total.minimum.x = Gaps(children.size(), style.gap);
    for (std::size_t i = 0; i < children.size(); ++i) {
      // Each child is measured at the width it will get in the row, since its height may depend on
      // that.
      const Measure child = MeasureWidget(*children[i], spans[i].size);
      total.preferred = {total.preferred.x + child.preferred.x, std::max(total.preferred.y, child.preferred.y)};
      total.minimum = {total.minimum.x + child.minimum.x, std::max(total.minimum.y, child.minimum.y)};
    }
  } else if (style.flow == Flow::Column) {
    total.preferred.y = total.minimum.y = Gaps(children.size(), style.gap);
    for (Widget* each : children) {
      const Measure child = MeasureWidget(*each, width);
      total.preferred = {std::max(total.preferred.x, child.preferred.x), total.preferred.y + child.preferred.y};
      total.minimum = {std::max(total.minimum.x, child.minimum.x), total.minimum.y + child.minimum.y};
    }
  } else if (style.flow == Flow::Grid) {
    const std::vector<Span> rows = GridRows(children, style, width);
    // A grid would like all the width it is offered but names no least width.
    total = {{width, Total(rows, &Span::size, style.gap)}, {0, Total(rows, &Span::minimum, style.gap)}};
  } else {
    for (Widget* each : children) {
      const Measure child = MeasureWidget(*each, width);
      total = {Max(total.preferred, child.preferred), Max(total.minimum, child.minimum)};
    }
  }
  return total;
}

std::vector<Layout::Span> Layout::RowSpans(const Widgets& children, float width, float gap) {
  std::vector<Span> spans;
  std::vector<float> floors;
  for (Widget* child : children) {
    const Style& style = child->style;
    if (style.grow > 0) {
      // Its width comes from its share alone, so that equal shares are equal whatever they hold.
      spans.push_back({style.minSize.x, style.minSize.x, style.grow});
      floors.push_back(style.holdsContent ? MeasureWidget(*child, width).minimum.x : 0);
    } else {
      const Measure measure = MeasureWidget(*child, width);
      // The minimum is capped at the preferred width, or the squeeze in `Distribute` could widen a
      // span instead of narrowing it.
      spans.push_back({measure.preferred.x, std::min(measure.minimum.x, measure.preferred.x), 0});
      floors.push_back(0);
    }
  }
  // The floors come after the sharing: a growing child first gets its plain share, and is raised
  // only if its content needs more.
  Distribute(spans, width, gap);
  RaiseToFloors(spans, floors);
  return spans;
}

// Moves width from growing spans above their floor to those below it, keeping the total. Sizes of
// 100 and 100 with floors of 130 and 40 lack 30 and have 60 to spare, so they become 130 and 70.
// When the spare is too small, the givers end at their floors and the others are raised in part.
void Layout::RaiseToFloors(std::vector<Span>& spans, const std::vector<float>& floors) {
  float lacking = 0;
  float spare = 0;
  for (std::size_t i = 0; i < spans.size(); ++i) {
    if (spans[i].grow <= 0) continue;
    lacking += std::max(0.0f, floors[i] - spans[i].size);
    spare += std::max(0.0f, spans[i].size - floors[i]);
  }
  if (lacking <= 0 || spare <= 0) return;
  const float given = std::min(lacking, spare);
  for (std::size_t i = 0; i < spans.size(); ++i) {
    if (spans[i].grow <= 0) continue;
    const float shortfall = floors[i] - spans[i].size;
    spans[i].size += shortfall > 0 ? shortfall * given / lacking : shortfall * given / spare;
  }
}

std::vector<Layout::Span> Layout::GridRows(const Widgets& children, const Style& style, float width) {
  std::vector<Span> rows;
  for (std::size_t i = 0; i < children.size(); ++i) {
    if (i % style.columns == 0) rows.emplace_back();
    const Measure cell = MeasureWidget(*children[i], CellWidth(style, width));
    // A row is as high as its highest cell. The share of 0 means that rows can be squeezed but
    // don't stretch to fill a tall grid.
    rows.back() = {std::max(rows.back().size, cell.preferred.y), std::max(rows.back().minimum, cell.minimum.y), 0};
  }
  return rows;
}

float Layout::WidthWithin(Widget& child, float room, bool stretch) {
  // A fixed width wins even over the room and `maxWidth`.
  if (child.style.width) return *child.style.width;
  return std::min({room, child.style.maxWidth, stretch ? room : MeasureWidget(child, room).preferred.x});
}

void Layout::Arrange(Widget& widget, Rect area) {
  const Style& style = widget.style;
  // The offset moves the widget and everything in it, but the parent places the siblings as if
  // there were none.
  widget.rect_ = {area.origin + style.offset, area.size};
  // An earlier layout may have mirrored the widget; `Lay` mirrors again after arranging if it has
  // to.
  widget.mirrored_ = false;
  if (widget.children().empty()) return;
  const Rect inner = widget.rect_.Inset(style.padding);
  const Widgets children = ActiveChildren(widget);
  switch (style.flow) {
    case Flow::Stack:
      return ArrangeStack(children, inner);
    case Flow::Row:
      return ArrangeRow(children, style, inner);
    case Flow::Column:
      return ArrangeColumn(children, style, inner);
    case Flow::Grid:
      return ArrangeGrid(children, style, inner);
  }
}

void Layout::ArrangeStack(const Widgets& children, Rect inner) {
  for (Widget* child : children) {
    const Style& style = child->style;
    if (style.framing) {
      Arrange(*child, FramedArea(*style.framing, inner));
      continue;
    }
    // A widget with a greatest width takes all of it that there is room for: that is how windows are sized.
    const bool stretch = !style.anchor || (std::isfinite(style.maxWidth) && !style.fitsContent);
    const float width = WidthWithin(*child, inner.size.x, stretch);
    // Without an anchor a child fills the height; with one it gets its preferred height, as far as
    // there is room.
    const float natural =
        style.anchor ? std::min(MeasureWidget(*child, width).preferred.y, inner.size.y) : inner.size.y;
    const Vec2 size{width, style.height.value_or(natural)};
    const Vec2 anchor = style.anchor.value_or(Vec2{0.5f, 0.5f});
    // By default the child's own point at the anchor's fraction meets the anchor. In a room of 600
    // by 450, a child of 200 by 100 anchored at (1, 0) starts at (400, 0); with `anchorsCenter`
    // its middle sits on that corner and it starts at (500, -50).
    const Vec2 pivot = style.anchorsCenter ? Vec2{0.5f, 0.5f} : anchor;
    Arrange(*child, {inner.origin + inner.size * anchor - size * pivot, size});
  }
}

void Layout::ArrangeRow(const Widgets& children, const Style& style, Rect inner) {
  const std::vector<Span> spans = RowSpans(children, inner.size.x, style.gap);
  float x = inner.origin.x + Lead(style.justify, inner.size.x - Total(spans, &Span::size, style.gap));
  for (std::size_t i = 0; i < children.size(); ++i) {
    Widget& child = *children[i];
    const float width = spans[i].size;
    const float natural = style.align == Align::Stretch ? inner.size.y : MeasureWidget(child, width).preferred.y;
    // A fixed height also holds in a stretched row, where the child then sits at the top.
    const float height = child.style.height.value_or(std::min(natural, inner.size.y));
    Arrange(child, {{x, inner.origin.y + Lead(style.align, inner.size.y - height)}, {width, height}});
    x += width + style.gap;
  }
}

void Layout::ArrangeColumn(const Widgets& children, const Style& style, Rect inner) {
  std::vector<float> widths;
  std::vector<Span> spans;
  for (Widget* child : children) {
    // Widths are settled first because the heights measured next depend on them.
    widths.push_back(WidthWithin(*child, inner.size.x, style.align == Align::Stretch));
    const Measure measure = MeasureWidget(*child, widths.back());
    // Unlike in a row, a growing child starts from its preferred size and gets its share on top of
    // that.
    spans.push_back({measure.preferred.y, std::min(measure.minimum.y, measure.preferred.y), child->style.grow});
  }
  Distribute(spans, inner.size.y, style.gap);

  // A stretched child can still be narrower than the column through a fixed or greatest width, and
  // is then centred: 300 in 500 starts at 100.
  const Align across = style.align == Align::Stretch ? Align::Center : style.align;
  float y = inner.origin.y + Lead(style.justify, inner.size.y - Total(spans, &Span::size, style.gap));
  for (std::size_t i = 0; i < children.size(); ++i) {
    Arrange(*children[i], {{inner.origin.x + Lead(across, inner.size.x - widths[i]), y}, {widths[i], spans[i].size}});
    y += spans[i].size + style.gap;
  }
}

void Layout::ArrangeGrid(const Widgets& children, const Style& style, Rect inner) {
  std::vector<Span> rows = GridRows(children, style, inner.size.x);
  Distribute(rows, inner.size.y, style.gap);
  const float cellWidth = CellWidth(style, inner.size.x);
  float y = inner.origin.y;
  for (std::size_t i = 0; i < children.size(); ++i) {
    const std::size_t row = i / style.columns;
    const std::size_t column = i % style.columns;
    // Rows differ in height, so `y` moves on by the row just finished when a new one starts. With
    // 3 columns, child 7 is in row 2, column 1.
    if (column == 0 && row > 0) y += rows[row - 1].size + style.gap;
    const float x = inner.origin.x + static_cast<float>(column) * (cellWidth + style.gap);
    Arrange(*children[i], {{x, y}, {cellWidth, rows[row].size}});
  }
}

}  // namespace dustwell
