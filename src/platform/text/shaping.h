#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/math.h"
#include "platform/text/fonts.h"

namespace dustwell {

struct ShapedGlyph {
  Face face = Face::Sans;
  std::uint32_t index = 0;
  float advance = 0;
  Vec2 offset;            ///< From the pen, y down.
  Rect ink;               ///< Where it has ink, from the pen with the offset, y down; empty for a space.
  std::int8_t level = 0;  ///< Odd levels run right to left.
  bool space = false;
  bool startsLetter = false;  ///< A word that is too long may be cut before it.
  bool startsWord = false;    ///< A line may break before it.
  std::uint32_t source = 0;   ///< The character of the text that it comes from.
};

struct ShapedParagraph {
  bool rightToLeft = false;
  std::uint32_t begin = 0;          ///< Its first character in the text.
  std::vector<ShapedGlyph> glyphs;  ///< In reading order.
};

struct LineMetrics {
  float height = 0;
  float baseline = 0;  ///< From the top of the line.
};

/// A text turned into glyphs but not yet into lines. Lengths are ems, so it serves every size and width.
struct ShapedText {
  LineMetrics line;
  std::vector<ShapedParagraph> paragraphs;  ///< At least one.
};

/// `language` is a BCP 47 tag.
ShapedText Shape(Fonts& fonts, std::string_view utf8, bool bold, const std::string& language);

}  // namespace dustwell
