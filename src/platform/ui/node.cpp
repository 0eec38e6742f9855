/*
 * Describes widgets as values and makes them later: a setter either writes to the node's own style
 * or queues a closure for a widget that doesn't exist yet. BuildIn then walks the nodes depth
 * first, making each widget in its parent. The setters for labels, images and buttons go through
 * With, whose cast to a reference throws std::bad_cast during the build if the widget is of
 * another type. BuildIn is const, so one description can be built more than once.
 */
#include "platform/ui/node.h"

namespace dustwell {
namespace {

// Takes the node by value, since the chains passed to it return a reference to a temporary; the
// copy outlives that temporary, which is gone once the caller's statement ends.
Node Holding(Node node, Nodes children) {
  for (Node& child : children) node.Add(std::move(child));
  return node;
}

}  // namespace

Widget& Node::BuildIn(Widget& parent) const {
  Widget& widget = make_(parent, name_);
  widget.style = style_;
  widget.SetActive(!hidden_);
  for (const Node& child : children_) child.BuildIn(widget);
  // Last, so that closures find the style and children in place, and a parent's can use pointers
  // that its children's Bind has set. They run in the order they were added:
  // FontSize(12).FontSize(16) leaves 16.
  for (const auto& setUp : setUps_) setUp(widget);
  return widget;
}

Node& Node::Add(Node child) {
  children_.push_back(std::move(child));
  return *this;
}

Node& Node::Named(std::string_view name) {
  name_ = name;
  return *this;
}

Node& Node::Hidden() {
  hidden_ = true;
  return *this;
}

Node& Node::Width(float width) { return Set(&Style::width, width); }
Node& Node::Height(float height) { return Set(&Style::height, height); }
Node& Node::MinSize(float width, float height) { return Set(&Style::minSize, Vec2{width, height}); }
Node& Node::MaxWidth(float width) { return Set(&Style::maxWidth, width); }
Node& Node::FitsContent() { return Set(&Style::fitsContent, true); }
Node& Node::Grow(float share) { return Set(&Style::grow, share); }
Node& Node::GrowHolding(float share) { return Grow(share).Set(&Style::holdsContent, true); }
Node& Node::Anchor(Vec2 place) { return Set(&Style::anchor, place); }
Node& Node::CenteredAt(Vec2 place) { return Anchor(place).Set(&Style::anchorsCenter, true); }
Node& Node::Framed(const Framing& framing) { return Set(&Style::framing, framing); }
Node& Node::Offset(float x, float y) { return Set(&Style::offset, Vec2{x, y}); }

// The columns are written every time, so calling this without a count on a Grid(3) node puts them
// back to 1.
Node& Node::Flows(Flow flow, int columns) { return Set(&Style::flow, flow).Set(&Style::columns, columns); }
Node& Node::Pad(float x, float y) { return Set(&Style::padding, Vec2{x, y}); }
Node& Node::Gap(float gap) { return Set(&Style::gap, gap); }
Node& Node::AlignItems(Align align) { return Set(&Style::align, align); }
Node& Node::Justify(Align justify) { return Set(&Style::justify, justify); }

Node& Node::Fill(Color color) {
  style_.paint.fill = color;
  return *this;
}

Node& Node::Border(Color color, float width) {
  style_.paint.border = color;
  style_.paint.borderWidth = width;
  return *this;
}

Node& Node::Radius(float radius) {
  style_.paint.radius = radius;
  return *this;
}

Node& Node::Shadow(Color color) { return Set(&Style::shadow, color); }
Node& Node::Opacity(float opacity) { return Set(&Style::opacity, opacity); }
Node& Node::BlocksTaps() { return Set(&Style::blocksTaps, true); }
// WindowOf passes over a widget with this flag, so a backdrop's fill doesn't make it the window
// around a button.
Node& Node::Backdrop() { return BlocksTaps().Set(&Style::backdrop, true); }
Node& Node::Clips() { return Set(&Style::clips, true); }
Node& Node::KeepsDirection() { return Set(&Style::keepsDirection, true); }

Node& Node::FontSize(float size) {
  return With<Label>([size](Label& label) { label.fontSize = size; });
}
Node& Node::Bold() {
  return With<Label>([](Label& label) { label.bold = true; });
}
Node& Node::OneLine() {
  return With<Label>([](Label& label) { label.wraps = false; });
}
Node& Node::Ink(Color color) {
  return With<Label>([color](Label& label) { label.color = color; });
}
Node& Node::AlignText(TextAlign align) {
  return With<Label>([align](Label& label) { label.align = align; });
}

Node& Node::Tint(Color color) {
  return With<Image>([color](Image& image) { image.color = color; });
}
Node& Node::Fit(PictureFit fit) {
  return With<Image>([fit](Image& image) { image.fit = fit; });
}
Node& Node::Directional() {
  return With<Image>([](Image& image) { image.directional = true; });
}

Node& Node::Does(Action action) {
  // The closure keeps its own action and hands out a copy, so each build gets one. Calls add up:
  // Does(a).Does(b) gives a button that goes through a, then b.
  return With<Button>([added = std::move(action)](Button& button) { button.actions.push_back(added); });
}

Node& Node::KeepsBackKey() {
  return With([](Widget& window) { window.keepsBackKey = true; });
}

Node& Node::WayOut() {
  return With<Button>([](Button& button) { button.wayOut = true; });
}

Node& Node::DoesAll(const std::vector<Action>& actions) {
  for (const Action& action : actions) Does(action);
  return *this;
}

Node Stack(Nodes children) { return Holding(Node::Of<Widget>(), std::move(children)); }
Node Row(Nodes children) { return Holding(Stack().Flows(Flow::Row).AlignItems(Align::Center), std::move(children)); }
Node Column(Nodes children) { return Holding(Stack().Flows(Flow::Column), std::move(children)); }
Node Grid(int columns, Nodes children) { return Holding(Stack().Flows(Flow::Grid, columns), std::move(children)); }
Node Spacer() { return Stack().Grow(); }
Node Pressable(Nodes children) { return Holding(Node::Of<Button>().BlocksTaps(), std::move(children)); }

Node Picture(Sprite sprite) {
  return Node::Of<Image>().With<Image>([shown = std::move(sprite)](Image& image) { image.sprite = shown; });
}

// The closure owns a copy of the text, since what the view points at may be gone when the widget
// is built.
Node Plain(std::string_view text) {
  return Node::Of<Label>().With<Label>([shown = std::string(text)](Label& label) { label.text = shown; });
}

}  // namespace dustwell
