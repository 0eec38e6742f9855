#pragma once

#include <string>
#include <string_view>

namespace dustwell {

/// How a language writes figures on screen. The rules keep every figure in the general form ("0.6", "100%"); only
/// what a player reads is written this way.
struct NumberStyle {
  std::u32string_view decimalSeparator = U".";
  /// Goes between a figure and its "%" or "°": empty, or a no-break space where the language has one.
  std::u32string_view unitSpace;
  bool percentFirst = false;  ///< "%50", as Turkish writes it.
  /// Each figure, with its sign and unit, is isolated from the text around it (U+2066 … U+2069), so that right-to-left
  /// text never reorders it.
  bool isolated = false;
};

/// The style of a BCP 47 language tag; an unknown one writes figures as English does.
const NumberStyle& NumberStyleOf(std::string_view language);

/// Rewrites the figures of a text in the general form ("+0.6", "100%", "12/40", "26°C") in the language's style.
/// Figures that already stand in an isolate are left as they are.
std::string WriteFigures(std::string_view text, const NumberStyle& style);

/// A figure with a sign, separator or unit ("+10", "12/40", "5%") stands in the text outside an isolate, where
/// right-to-left text around it would reorder it.
bool HasBareFigure(std::string_view text);

/// Sets a text that reads from left to right in every language (a path, a link) apart from the text around it.
std::string Isolated(std::string_view leftToRight);

/// Puts figures into the place, "{}", of a text from a language's table. With no pattern, the figures stand alone;
/// a pattern without a place has them after it.
std::string FillPattern(std::string_view pattern, std::string_view figures);

}  // namespace dustwell
