/*
 * Rewrites the numbers in a text to a language's habits and shields them from reordering in
 * right-to-left text. WriteFigures decodes the UTF-8, has FiguresOf find the figures and whether
 * an isolate holds them, restyles the bare ones, copies everything between them and encodes the
 * result. HasBareFigure runs the same search but changes nothing. Spans index the decoded
 * characters, not the bytes, so they have to be used with the string they came from.
 */
#include "platform/text/figures.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "platform/text/characters.h"

namespace dustwell {
namespace {

constexpr char32_t kLeftToRightIsolate = U'\u2066';
constexpr char32_t kPopIsolate = U'\u2069';
// The three characters that open an isolate; the one closing character, kPopIsolate, ends each of
// them.
constexpr std::u32string_view kIsolates = U"\u2066\u2067\u2068";
constexpr std::u32string_view kNoBreakSpace = U"\u00a0";

constexpr NumberStyle kPointStyle{};
constexpr NumberStyle kCommaStyle{.decimalSeparator = U","};
constexpr NumberStyle kCommaSpacedStyle{.decimalSeparator = U",", .unitSpace = kNoBreakSpace};
constexpr NumberStyle kTurkishStyle{.decimalSeparator = U",", .percentFirst = true};
constexpr NumberStyle kRightToLeftStyle{.isolated = true};

/// Each language of the game by its tag. Those that put a space before "%" also do before "°".
constexpr std::array<std::pair<std::string_view, const NumberStyle*>, 23> kStyles{{
    {"af", &kCommaStyle},       {"ar", &kRightToLeftStyle}, {"cs", &kCommaSpacedStyle}, {"da", &kCommaSpacedStyle},
    {"de", &kCommaSpacedStyle}, {"es", &kCommaSpacedStyle}, {"fi", &kCommaSpacedStyle}, {"fr", &kCommaSpacedStyle},
    {"hu", &kCommaStyle},       {"id", &kCommaStyle},       {"it", &kCommaStyle},       {"ja", &kPointStyle},
    {"nl", &kCommaStyle},       {"no", &kCommaSpacedStyle}, {"pl", &kCommaStyle},       {"pt", &kCommaStyle},
    {"ro", &kCommaStyle},       {"ru", &kCommaSpacedStyle}, {"sk", &kCommaSpacedStyle}, {"sv", &kCommaSpacedStyle},
    {"tr", &kTurkishStyle},     {"ur", &kRightToLeftStyle}, {"zh", &kPointStyle},
}};

bool IsDigit(char32_t character) { return character >= '0' && character <= '9'; }

/// One figure as the style writes it. `figure` has no space before its unit any more.
std::u32string Written(std::u32string figure, const NumberStyle& style) {
  // Starts at 1 and stops before the last character, so both neighbours exist. Just a point
  // between two digits changes: "+0.6" becomes "+0,6" in a comma style, while "12/40" passes
  // through.
  for (std::size_t i = 1; i + 1 < figure.size(); ++i) {
    if (figure[i] == '.' && IsDigit(figure[i - 1]) && IsDigit(figure[i + 1])) {
      figure.replace(i, 1, style.decimalSeparator);
      i += style.decimalSeparator.size() - 1;
    }
  }
  const char32_t unit = figure.back();
  if (unit == '%' || unit == U'°') {
    figure.pop_back();
    if (unit == '%' && style.percentFirst) {
      // The sign stays in front: "+50%" has lost its "%" by now, and inserting at 1 gives "+%50";
      // "50%" inserts at 0 and gives "%50".
      const std::size_t digits = IsDigit(figure.front()) ? 0 : 1;
      figure.insert(digits, 1, '%');
    } else {
      figure.append(style.unitSpace).push_back(unit);
    }
  }
  // Comes last, so that the isolate encloses the sign and the unit as well.
  if (style.isolated) figure = kLeftToRightIsolate + figure + kPopIsolate;
  return figure;
}

/// Drops the space that the general form may have before a unit, since the style decides it.
std::u32string WithoutUnitSpace(std::u32string_view figure) {
  std::u32string tight(figure);
  // "5%" has a digit before its unit and stays as it is; in "100 %" the character there is no
  // digit, so it is the space, and it goes.
  if (tight.size() > 2 && (tight.back() == '%' || tight.back() == U'°') && !IsDigit(tight[tight.size() - 2])) {
    tight.erase(tight.size() - 2, 1);
  }
  return tight;
}

struct Figure {
  TextSpan span;
  bool isolated = false;  ///< It stands in an isolate already.
};

std::vector<Figure> FiguresOf(std::u32string_view text) {
  std::vector<Figure> figures;
  std::size_t done = 0;
  int depth = 0;
  for (const TextSpan span : FindFigures(text)) {
    for (const char32_t c : text.substr(done, span.begin - done)) {
      // Isolates nest, and a closing character with nothing open is ignored, so that it can't
      // cancel a later opener. Figures themselves need no scan: they hold just signs, digits,
      // separators and units.
      depth += kIsolates.find(c) != kIsolates.npos ? 1 : c == kPopIsolate && depth > 0 ? -1 : 0;
    }
    figures.push_back({span, depth > 0});
    done = span.end;
  }
  return figures;
}

}  // namespace

const NumberStyle& NumberStyleOf(std::string_view language) {
  const auto* found =
      std::find_if(kStyles.begin(), kStyles.end(), [&](const auto& style) { return style.first == language; });
  // Tags have to match whole. The result refers to a constant, so a caller may keep the reference.
  return found != kStyles.end() ? *found->second : kPointStyle;
}

std::string WriteFigures(std::string_view text, const NumberStyle& style) {
  const std::u32string decoded = DecodeText(text);
  const std::u32string_view characters = decoded;
  std::u32string written;
  std::size_t done = 0;
  for (const Figure& figure : FiguresOf(characters)) {
    written.append(characters.substr(done, figure.span.begin - done));
    const std::u32string_view original = characters.substr(figure.span.begin, figure.span.end - figure.span.begin);
    written += figure.isolated ? std::u32string(original) : Written(WithoutUnitSpace(original), style);
    done = figure.span.end;
  }
  written.append(characters.substr(done));
  return EncodeText(written);
}

bool HasBareFigure(std::string_view text) {
  const std::u32string decoded = DecodeText(text);
  const std::vector<Figure> figures = FiguresOf(decoded);
  return std::any_of(figures.begin(), figures.end(), [&](const Figure& figure) {
    const std::u32string_view characters =
        std::u32string_view(decoded).substr(figure.span.begin, figure.span.end - figure.span.begin);
    // Digits alone, as in "12", keep their order in right-to-left text, so they don't count; "+12"
    // does.
    return !figure.isolated && !std::all_of(characters.begin(), characters.end(), IsDigit);
  });
}

std::string Isolated(std::string_view leftToRight) {
  if (leftToRight.empty()) return "";
  return EncodeText(std::u32string(1, kLeftToRightIsolate)) + std::string(leftToRight) +
         EncodeText(std::u32string(1, kPopIsolate));
}

std::string FillPattern(std::string_view pattern, std::string_view figures) {
  if (pattern.empty()) return std::string(figures);
  // Just the first place is filled: "Cost: {} gold" with "5" gives "Cost: 5 gold".
  const std::size_t place = pattern.find("{}");
  if (place == std::string_view::npos) return std::string(pattern).append(" ").append(figures);
  return std::string(pattern.substr(0, place)).append(figures).append(pattern.substr(place + 2));
}

}  // namespace dustwell
