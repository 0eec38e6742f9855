/*
 * Turns colours and sizes into ready-made nodes, with the larger pieces layered on the smaller:
 * TextButton joins Icon and Heading in ButtonOf, which takes its colours through ButtonFace. The
 * callbacks given to With run on the built widget, and that is where translators are attached and
 * the window to dismiss is looked up, since both need the widget's place in its canvas. Settings
 * made later in a chain replace earlier ones, which several builders rely on.
 */
#include "scenes/common/theme.h"

#include <algorithm>

#include "platform/base/numbers.h"
#include "platform/scene/scene.h"
#include "shell/i18n.h"

namespace dustwell {
namespace {

constexpr Color kShadow = Color::Hex(0x140d09).WithAlpha(0.55f);
constexpr Color kScrim = Color::Hex(0x1a100a).WithAlpha(0.6f);
constexpr Color kTileEdge = Color::Hex(0x55402f);

struct ButtonColors {
  Color face;
  Color rim;
};

ButtonColors ColorsOf(Tone tone) {
  switch (tone) {
    case Tone::Primary:
      return {Color::Hex(0x1f7f7c), Color::Hex(0x46b3aa)};
    case Tone::Danger:
      return {Color::Hex(0xa5482a), Color::Hex(0xd2743f)};
    case Tone::Plain:
      // Plain leaves the switch for the return below, so every path yields colours.
      break;
  }
  return {Color::Hex(0x61452f), Color::Hex(0x8d6a48)};
}

/// The outermost widget of its canvas that `widget` lies in.
Widget& TopLevelOf(Widget& widget) {
  // Stops at the widget whose parent has no parent itself, which is a direct child of the canvas.
  // The widget must lie inside a canvas: the canvas itself has no parent to ask.
  Widget* top = &widget;
  while (top->parent()->parent()) top = top->parent();
  return *top;
}

}  // namespace

Canvas& NewCanvas(Scene& scene, std::string_view name, CanvasOrder order) {
  return scene.Create(name).Add<Canvas>(static_cast<int>(order));
}

// With no key no translator is added, so nothing competes with the code that fills the label. The
// key is copied into the callback because callers may pass a temporary, as BuildingSummary does
// with a formatted string.
Node Text(std::string_view key) {
  if (key.empty()) return Plain().Ink(palette::kText);
  // The translator sits on the canvas, which is always shown, so that a hidden label is ready when it appears.
  return Plain(I18n::Designed(key)).Ink(palette::kText).With<Label>([id = std::string(key)](Label& label) {
    TopLevelOf(label).parent()->object().Add<I18nTextTranslator>(label, id);
  });
}

Node Title(std::string_view key) { return Text(key).FontSize(21).Bold().Ink(palette::kAccent); }
Node Heading(std::string_view key) { return Text(key).Bold(); }
Node Caption(std::string_view key) { return Text(key).FontSize(13).Ink(palette::kMuted); }
Node Number(std::string_view text) {
  return Plain(text).Ink(palette::kText).Bold().OneLine().With<Label>([](Label& label) { label.figures = true; });
}

Node NumberIn(std::string_view key) {
  return Number().With<Label>([id = std::string(key)](Label& label) {
    // The translation goes into the pattern and the text stays the bare figure, so code can write
    // "12" without knowing the words around it.
    label.pattern = I18n::Designed(id);
    TopLevelOf(label).parent()->object().Add<I18nTextTranslator>(label, id);
  });
}

Node Figure(Nodes pieces) { return Row(std::move(pieces)).Gap(1).KeepsDirection(); }

Node Icon(std::string_view icon, float side) {
  // Arrows and chevrons point the way one reads; the media controls point the way a tape runs, in every language.
  constexpr std::string_view kDirectional[] = {"back", "next"};
  Node picture = Picture(std::string("icons/").append(icon)).Size(side);
  // Names are compared whole, so only exactly "back" and "next" are marked directional.
  return std::count(std::begin(kDirectional), std::end(kDirectional), icon) > 0 ? picture.Directional() : picture;
}

Node Quantity(Resource resource, Node figure) {
  return Row({Picture(IconOf(resource)).Size(22), std::move(figure)}).Gap(3);
}

Node Quantity(Resource resource, float amount) { return Quantity(resource, Number(FormatGeneral(amount))); }

// A plain list, settled when it is made: unlike FixedPrice, it does not mark what the colony is
// short of.
Node Price(const Cost& cost) {
  Node row = Row().Gap(kGap);
  for (const auto& [resource, amount] : cost) row.Add(Quantity(resource, amount));
  return row;
}

Node Illustration(Sprite sprite) { return Picture(std::move(sprite)).Fit(PictureFit::Cover); }

Node Bar(float maxValue, Color color) {
  return Node::Of<Slider>().Height(8).With<Slider>([=](Slider& slider) {
    slider.maxValue = maxValue;
    slider.fillColor = color;
    slider.trackColor = Color::Hex(0x140d09);
  });
}

Node ButtonFace(Node widget, Tone tone) {
  const ButtonColors colors = ColorsOf(tone);
  return widget.Fill(colors.face).Border(colors.rim, 1.5f).Radius(9);
}

Node ButtonOf(Nodes content, Tone tone) {
  return ButtonFace(Pressable(std::move(content)), tone)
      .Flows(Flow::Row)
      .AlignItems(Align::Center)
      .Justify(Align::Center)
      .Gap(6)
      .Pad(10, 2)
      .MinSize(kTapSize, kTapSize)
      .Shadow(kShadow);
}

Node TextButton(std::string_view key, Tone tone, std::string_view icon) {
  Nodes content;
  if (!icon.empty()) content.push_back(Icon(icon, 22));
  content.push_back(Heading(key).Centered());
  return ButtonOf(std::move(content), tone);
}

// Pad and Size come after ButtonOf so that they replace its padding and give a square of kTapSize.
Node IconButton(std::string_view icon, Tone tone) { return ButtonOf({Icon(icon)}, tone).Pad(0).Size(kTapSize); }

Node Tile(Nodes content) {
  return Pressable(std::move(content))
      .Flows(Flow::Column)
      .Justify(Align::Center)
      .Gap(2)
      .Pad(4)
      .MinSize(kTapSize, kTapSize)
      .Fill(palette::kWell)
      .Radius(8)
      .With([](Widget& tile) { Highlight(tile, false); });
}

void Highlight(Widget& tile, bool chosen) {
  // Tile calls this too, so a new tile starts with the same border that unmarking gives it.
  tile.style.paint.border = chosen ? palette::kAccent : kTileEdge;
  tile.style.paint.borderWidth = chosen ? 2.5f : 1.5f;
}

Node Dismissing(Node button, std::string_view name) {
  return button.With<Button>([id = std::string(name)](Button& built) {
    // Goes behind the actions that the button already holds, so those run before the window
    // disappears. The window is looked up once, at build time, and is hidden rather than
    // destroyed, so it can be shown again.
    built.actions.push_back({id, [&window = TopLevelOf(built)] { window.Hide(); }});
  });
}

Node Panel(Nodes content) {
  return Column(std::move(content))
      .Gap(kGap)
      .Pad(12)
      .Fill(palette::kPanel)
      .Border(palette::kEdge, 2)
      .Radius(14)
      .Shadow(kShadow)
      .BlocksTaps();
}

Node Well(Nodes content) { return Column(std::move(content)).Gap(4).Pad(kGap, 6).Fill(palette::kWell).Radius(8); }

Node Dialog(float width, Node title, Node closeButton, Nodes content) {
  // The title row is put in front of the caller's content, and the growing title pushes the close
  // button to the far end.
  content.insert(content.begin(), Row({title.Grow(), std::move(closeButton.WayOut())}).Gap(kGap));
  return Panel(std::move(content)).MaxWidth(width).Anchor(kCenter);
}

// The empty Stack keeps kStocksBarHeight free at the top. Backdrop is set on the whole column, so
// it covers that strip as well.
Node UnderStocks(Node content) { return Column({Stack().Height(kStocksBarHeight), content.Grow()}).Backdrop(); }

Node Scrim() { return Stack().Pad(6).Fill(kScrim).Backdrop(); }
Node Modal(Node window) { return Scrim().Add(std::move(window)); }
Node ModalUnderStocks(Node window) { return UnderStocks(Modal(std::move(window))); }
// Replaces only the fill of the scrim; its Backdrop stays, and with it the blocking of taps.
Node Undimmed(Node window) { return Modal(std::move(window)).Fill(kTransparent); }

}  // namespace dustwell
