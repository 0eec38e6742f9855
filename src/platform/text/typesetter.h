#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/base/math.h"
#include "platform/text/figures.h"

namespace dustwell {

/// `Start` is the left in left-to-right text and the right in right-to-left text.
enum class TextAlign { Start, Center, End };

struct TextFormat {
  float size = 16;  ///< The em, in canvas units.
  bool bold = false;
  TextAlign align = TextAlign::Start;  ///< How shorter lines sit under the longest.
  float maxWidth = std::numeric_limits<float>::infinity();
};

/// A text shaped and broken into lines. Lengths are canvas units, so one block serves every pixel density.
struct TextBlock {
  struct Glyph {
    int face = 0;
    std::uint32_t index = 0;  ///< In the face; 0 when no font has the character.
    Vec2 position;            ///< Of the pen on the baseline, from the block's top left.
  };

  std::uint64_t id = 0;  ///< Never shared with another block, so that a back end can keep its drawing.
  float fontSize = 0;
  Vec2 size;  ///< The longest line by the height of all lines.
  /// Where the glyphs have ink, from the block's top left. Tall marks and swashes may reach outside `size`.
  Rect ink;
  int lines = 0;
  bool rightToLeft = false;
  bool brokeWord = false;  ///< A word was too wide for a line of its own and had to be cut.
  /// Where each line begins, in characters of the text as decoded (tabs and control characters dealt with).
  std::vector<std::uint32_t> lineBegins;
  std::vector<Glyph> glyphs;
};

/// How much of each pixel a block's glyphs cover, 0..255, row by row.
struct TextBitmap {
  int width = 0;
  int height = 0;
  Vec2 offset;  ///< From the block's top left to the bitmap's, in whole pixels.
  std::vector<std::uint8_t> coverage;
};

/// Shapes, orders and wraps UTF-8 text in every script the game ships, from the system's Noto fonts. It needs no
/// window, so a headless run lays screens out exactly as the player sees them.
class Typesetter {
 public:
  /// Throws `std::runtime_error` when the main font is not installed.
  Typesetter();
  ~Typesetter();

  /// The language code decides between the Japanese and Chinese, and the Arabic and Urdu, forms of shared letters.
  void SetLanguage(std::string_view code);
  /// The language is written from right to left, and so the interface mirrors.
  bool RightToLeft() const;
  const NumberStyle& Numbers() const;
  /// Moves on whenever what `Set` and `Numbers` give for the same text may change: with the language.
  std::uint64_t edition() const;

  /// Recent results are remembered, so asking again on every frame is cheap.
  std::shared_ptr<const TextBlock> Set(std::string_view text, const TextFormat& format);

  TextBitmap Rasterize(const TextBlock& block, float pixelsPerUnit);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace dustwell
