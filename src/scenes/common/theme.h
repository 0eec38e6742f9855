#pragma once

#include "core/resources.h"
#include "platform/ui/node.h"

// The look of every screen: its colours, and the pieces that screens are put together from. A `key` names a text in
// assets/I18n, an `icon` a picture in assets/art/icons.

namespace dustwell {

namespace palette {
inline constexpr Color kPanel = Color::Hex(0x35261d);
inline constexpr Color kEdge = Color::Hex(0x75533a);
inline constexpr Color kWell = Color::Hex(0x251a14);  ///< A recess in a panel.
inline constexpr Color kText = Color::Hex(0xf4ead2);
inline constexpr Color kMuted = Color::Hex(0xcdb591);
inline constexpr Color kAccent = Color::Hex(0xe9a93a);
inline constexpr Color kWater = Color::Hex(0x4dbdb4);
inline constexpr Color kGood = Color::Hex(0x87d47d);
inline constexpr Color kBad = Color::Hex(0xf0937f);
inline constexpr Color kShort = Color::Hex(0xd47d7d);  ///< A total that runs short.
inline constexpr Color kSand = Color::Hex(0xe8c88a);
inline constexpr Color kNight = Color::Hex(0x9aa8e0);  ///< Moonlight: the night half of the day.
}  // namespace palette

/// The least side of anything that can be tapped.
inline constexpr float kTapSize = 44;
inline constexpr float kGap = 8;
/// How far down the screen the stocks bar reaches.
inline constexpr float kStocksBarHeight = 39;

/// Which canvas lies on which.
enum class CanvasOrder { Hud, Help, Menus, Dialogs, System, Notices };

Canvas& NewCanvas(Scene& scene, std::string_view name, CanvasOrder order);

// Text. With no key, a label is for code to fill.

Node Text(std::string_view key = {});
Node Title(std::string_view key = {});
Node Heading(std::string_view key = {});
/// Small and muted.
Node Caption(std::string_view key = {});
/// A figure on one line. Its text is in the general form, and it is shown as the player's language writes numbers.
Node Number(std::string_view text = {});
/// The same, shown at the place "{}" of the text of `key`.
Node NumberIn(std::string_view key);
/// One figure set in pieces of different sizes or colours ("12" large, "/40" muted). The pieces read from left to
/// right in every language, as the figure would.
Node Figure(Nodes pieces);

// Pictures.

Node Icon(std::string_view icon, float side = 24);
/// A resource's icon with a figure beside it.
Node Quantity(Resource resource, Node figure);
Node Quantity(Resource resource, float amount);
/// A row of amounts.
Node Price(const Cost& cost);
/// An illustration, cropped to fill its box.
Node Illustration(Sprite sprite = {});
Node Bar(float maxValue, Color color);

// Buttons.

enum class Tone {
  Plain,
  Primary,  ///< The thing to do on this screen.
  Danger,   ///< Destroys something, or can't be taken back.
};

/// Gives any widget the face of a button.
Node ButtonFace(Node widget, Tone tone);
/// A button holding a centred row of anything.
Node ButtonOf(Nodes content, Tone tone = Tone::Plain);
Node TextButton(std::string_view key, Tone tone = Tone::Plain, std::string_view icon = {});
Node IconButton(std::string_view icon, Tone tone = Tone::Plain);
/// A recessed button holding a column: a choice among several.
Node Tile(Nodes content);
/// Marks or unmarks a tile as the chosen one.
void Highlight(Widget& tile, bool chosen);

/// Makes the button also hide the outermost widget of its canvas that it lies in.
Node Dismissing(Node button, std::string_view name = {});

// Containers.

/// A raised column that blocks taps.
Node Panel(Nodes content);
/// A recessed column inside a panel.
Node Well(Nodes content);
/// A panel under a title and its way out, centred, and as wide as `width` where the screen allows.
Node Dialog(float width, Node title, Node closeButton, Nodes content);
/// The same for a window that answers the back key itself (see `Widget::keepsBackKey`): the keys pass its close
/// button by, and press only the way out that the window marks.
Node KeyKeepingDialog(float width, Node title, Node closeButton, Nodes content);
/// Takes the screen below the stocks bar, and blocks every tap on the bar too.
Node UnderStocks(Node content);
/// Dims the whole screen and blocks every tap on it.
Node Scrim();
/// A window on a scrim.
Node Modal(Node window);
/// The same, but the stocks stay bright and in view above it: for a window with prices.
Node ModalUnderStocks(Node window);
/// Blocks every tap behind the window, but leaves the map to be seen.
Node Undimmed(Node window);

}  // namespace dustwell
