#pragma once

#include "platform/ui/widgets.h"

namespace dustwell {

/// The description of a widget and its children. A screen is one nested expression of nodes, which `BuildIn` turns
/// into objects:
///
///     Column({Picture("icons/water").Size(24), Plain("0").Bind(hud.apa)}).Gap(4).BuildIn(canvas);
///
/// Setters return the node itself, so keep a chain's result by value, never by reference.
class Node {
 public:
  template <typename T>
  static Node Of() {
    return Node([](Widget& parent, std::string_view name) -> Widget& { return parent.AddChild<T>(name); });
  }

  Widget& BuildIn(Widget& parent) const;

  Node& Add(Node child);
  Node& Named(std::string_view name);
  Node& Hidden();

  /// Runs `setUp` on the widget once it and its children exist. The widget must be a `T`.
  template <typename T = Widget>
  Node& With(std::type_identity_t<std::function<void(T&)>> setUp) {
    setUps_.emplace_back([run = std::move(setUp)](Widget& widget) { run(dynamic_cast<T&>(widget)); });
    return *this;
  }

  /// Points `reference` at the widget when it is built, or at its object if that is what `reference` can hold.
  template <typename Reference>
  Node& Bind(Reference& reference) {
    if constexpr (std::is_assignable_v<Reference&, Object*>) {
      return With([&reference](Widget& widget) { reference = &widget.object(); });
    } else {
      using T = std::remove_pointer_t<Reference>;
      return With<T>([&reference](T& widget) { reference = &widget; });
    }
  }

  // Size and place; `Style` explains each.
  Node& Width(float width);
  Node& Height(float height);
  Node& Size(float width, float height) { return Width(width).Height(height); }
  Node& Size(float side) { return Size(side, side); }
  Node& MinSize(float width, float height);
  Node& MaxWidth(float width);
  Node& FitsContent();
  Node& Grow(float share = 1);
  /// A share of a row that widens, at the others' cost, when its content can't make do with it.
  Node& GrowHolding(float share = 1);
  Node& Anchor(Vec2 place);
  Node& CenteredAt(Vec2 place);
  Node& Framed(const Framing& framing);
  Node& Offset(float x, float y);

  // Children.
  Node& Flows(Flow flow, int columns = 1);
  Node& Pad(float x, float y);
  Node& Pad(float all) { return Pad(all, all); }
  Node& Gap(float gap);
  Node& AlignItems(Align align);
  Node& Justify(Align justify);

  // Background.
  Node& Fill(Color color);
  Node& Border(Color color, float width);
  Node& Radius(float radius);
  Node& Shadow(Color color);
  Node& Opacity(float opacity);
  Node& BlocksTaps();
  /// Blocks taps as the ground around a window does; see `Style::backdrop`.
  Node& Backdrop();
  Node& Clips();
  Node& KeepsDirection();
  /// Makes it a window that answers the back key itself; see `Widget::keepsBackKey`.
  Node& KeepsBackKey();

  // Labels.
  Node& FontSize(float size);
  Node& Bold();
  Node& OneLine();
  Node& Ink(Color color);
  Node& AlignText(TextAlign align);
  Node& Centered() { return AlignText(TextAlign::Center); }

  // Images.
  Node& Tint(Color color);
  Node& Fit(PictureFit fit);
  Node& Directional();

  // Buttons.
  Node& Does(Action action);
  Node& DoesAll(const std::vector<Action>& actions);
  Node& Does(std::string_view name, std::function<void()> run) { return Does({std::string(name), std::move(run)}); }
  /// Makes the button its window's way out; see `Button::wayOut`.
  Node& WayOut();

 private:
  using Maker = Widget& (*)(Widget& parent, std::string_view name);
  explicit Node(Maker make) : make_(make) {}

  template <typename Field, typename Value>
  Node& Set(Field Style::*field, Value value) {
    style_.*field = value;
    return *this;
  }

  Maker make_;
  std::string name_;
  bool hidden_ = false;
  Style style_;
  std::vector<Node> children_;
  std::vector<std::function<void(Widget&)>> setUps_;
};

/// Places for `Node::Anchor`.
inline constexpr Vec2 kTopLeft{0, 0}, kTop{0.5f, 0}, kTopRight{1, 0};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 1}, kBottom{0.5f, 1}, kBottomRight{1, 1};

using Nodes = std::vector<Node>;

Node Stack(Nodes children = {});
/// Centres its children vertically, unless told otherwise.
Node Row(Nodes children = {});
Node Column(Nodes children = {});
Node Grid(int columns, Nodes children = {});
/// Takes the room left over in a row or column.
Node Spacer();
Node Picture(Sprite sprite = {});
/// A label with a text that is the same in every language.
Node Plain(std::string_view text = {});
/// A button with no look of its own.
Node Pressable(Nodes children = {});

}  // namespace dustwell
