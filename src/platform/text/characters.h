#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dustwell {

/// A stretch of a text, in characters.
struct TextSpan {
  std::size_t begin = 0;
  std::size_t end = 0;
};

/// The figures of a text, each with its sign, separators and unit: "-5°", "12/10", "0.6", "100 %".
std::vector<TextSpan> FindFigures(std::u32string_view text);

std::string EncodeText(std::u32string_view text);

/// Malformed bytes become U+FFFD, a tab becomes a space, and other control characters but '\n' are left out.
std::u32string DecodeText(std::string_view utf8);

/// What Unicode's rules say about each character of a paragraph.
struct ParagraphRules {
  bool rightToLeft = false;
  std::vector<std::int8_t> levels;  ///< Of embedding: odd ones run right to left.
  std::vector<bool> mayStartLine;
};

/// Unless forced, the first strong letter gives the direction. A number with its sign, separators and unit ("-5°",
/// "12/10") always reads left to right and stays on one line.
ParagraphRules AnalyzeParagraph(std::u32string_view text, bool forceRightToLeft, const std::string& language);

}  // namespace dustwell
