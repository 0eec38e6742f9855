#include "platform/text/characters.h"

#include <fribidi.h>
#include <hb.h>
#include <linebreak.h>

#include <algorithm>
#include <mutex>
#include <utility>

namespace dustwell {
namespace {

constexpr std::u32string_view kSigns = U"+-−±×";
constexpr std::u32string_view kUnits = U"%°";
constexpr std::u32string_view kSeparators[] = {U".", U",", U":", U"/", U" / ", U"-", U"–"};
/// May stand between a figure and its unit.
constexpr std::u32string_view kUnitSpaces = U" \u00a0\u202f";

using Span = TextSpan;

/// Small kana and the marks that lengthen or repeat a sound. A line never starts with one: the strict rule of Japanese
/// typesetting, which Unicode leaves to each program.
constexpr std::u32string_view kSmallKana =
    U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿーゝゞヽヾ々〻ｧｨｩｪｫｬｭｮｯｰ";
/// Brackets that hold a name or a single word ("「建設」", "“建造”") when what they hold is this short.
constexpr std::pair<char32_t, char32_t> kQuotes[] = {{U'「', U'」'}, {U'『', U'』'}, {U'“', U'”'}, {U'《', U'》'}};
constexpr std::size_t kShortQuote = 6;

bool IsDigitAt(std::u32string_view text, std::size_t i) { return i < text.size() && text[i] >= '0' && text[i] <= '9'; }
bool IsOneOf(std::u32string_view set, char32_t character) { return set.find(character) != set.npos; }
/// A letter of ASCII, or anything beyond ASCII but the ideographic space: what may start a word.
bool IsLetter(char32_t c) { return c >= 0x80 ? c != U'\u3000' : (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

/// The length of the separator at `i` if a digit follows it, else 0.
std::size_t SeparatorAt(std::u32string_view text, std::size_t i) {
  for (const std::u32string_view separator : kSeparators) {
    if (text.substr(i).starts_with(separator) && IsDigitAt(text, i + separator.size())) return separator.size();
  }
  return 0;
}

/// The length of the unit at `i`, with the space before it, or 0.
std::size_t UnitAt(std::u32string_view text, std::size_t i) {
  const std::size_t space = i < text.size() && IsOneOf(kUnitSpaces, text[i]) ? 1 : 0;
  return i + space < text.size() && IsOneOf(kUnits, text[i + space]) ? space + 1 : 0;
}

void FindLevels(const std::vector<std::uint32_t>& text, const std::vector<Span>& numbers, ParagraphRules& rules) {
  const auto length = static_cast<FriBidiStrIndex>(text.size());
  std::vector<FriBidiCharType> types(text.size());
  fribidi_get_bidi_types(text.data(), length, types.data());
  for (const Span number : numbers) {
    std::fill(types.begin() + number.begin, types.begin() + number.end, FRIBIDI_TYPE_EN);
  }
  std::vector<FriBidiBracketType> brackets(text.size());
  fribidi_get_bracket_types(text.data(), length, types.data(), brackets.data());

  FriBidiParType direction = rules.rightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_ON;
  rules.levels.resize(text.size());
  if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction, rules.levels.data())) {
    rules.rightToLeft = FRIBIDI_IS_RTL(direction);
  }
}

std::vector<bool> FindLineStarts(const std::vector<std::uint32_t>& text, const std::vector<Span>& numbers,
                                 const std::string& language) {
  static std::once_flag initialized;
  std::call_once(initialized, init_linebreak);

  std::vector<char> breakAfter(text.size());
  set_linebreaks_utf32(text.data(), text.size(), language.c_str(), breakAfter.data());
  std::vector<bool> starts(text.size());
  for (std::size_t i = 1; i < text.size(); ++i) {
    starts[i] = breakAfter[i - 1] == LINEBREAK_ALLOWBREAK || breakAfter[i - 1] == LINEBREAK_MUSTBREAK;
  }
  for (const Span number : numbers) {
    std::fill(starts.begin() + number.begin + 1, starts.begin() + number.end, false);
    // A figure keeps the word after it on its line, which is most often what it counts: "-5 Happiness", "25 Energie".
    const std::size_t next = number.end + 1;
    if (next < text.size() && text[number.end] == ' ' && IsLetter(text[next])) starts[next] = false;
  }
  return starts;
}

bool IsKatakana(char32_t c) {
  return (c >= U'ァ' && c <= U'ヺ') || c == U'ー' || (c >= U'ㇰ' && c <= U'ㇿ') || (c >= U'ｦ' && c <= U'ﾟ');
}

/// What Unicode's rules leave to Japanese and Chinese: Japanese and Chinese write words without spaces, so a break may
/// fall between any two characters but inside a katakana word, before a small kana, or inside a short quoted name.
void KeepEastAsianWordsWhole(std::u32string_view text, std::vector<bool>& starts) {
  for (std::size_t i = 1; i < text.size(); ++i) {
    if (IsOneOf(kSmallKana, text[i]) || (IsKatakana(text[i - 1]) && IsKatakana(text[i]))) starts[i] = false;
  }
  for (std::size_t i = 0; i < text.size(); ++i) {
    for (const auto& [open, close] : kQuotes) {
      if (text[i] != open) continue;
      const std::size_t end = text.find(close, i + 1);
      if (end != text.npos && end - i <= kShortQuote + 1)
        std::fill(starts.begin() + i + 1, starts.begin() + end + 1, false);
    }
  }
}

}  // namespace

std::vector<TextSpan> FindFigures(std::u32string_view text) {
  std::vector<Span> figures;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!IsDigitAt(text, i)) continue;
    const std::size_t begin = i > 0 && IsOneOf(kSigns, text[i - 1]) ? i - 1 : i;
    while (IsDigitAt(text, i)) i += 1 + SeparatorAt(text, i + 1);
    i += UnitAt(text, i);
    figures.push_back({begin, i});
  }
  return figures;
}

std::string EncodeText(std::u32string_view text) {
  std::string utf8;
  for (const char32_t c : text) {
    const auto byte = [&](unsigned bits) { utf8 += static_cast<char>(bits); };
    if (c < 0x80) {
      byte(c);
    } else if (c < 0x800) {
      byte(0xc0 | (c >> 6));
      byte(0x80 | (c & 0x3f));
    } else if (c < 0x10000) {
      byte(0xe0 | (c >> 12));
      byte(0x80 | ((c >> 6) & 0x3f));
      byte(0x80 | (c & 0x3f));
    } else {
      byte(0xf0 | (c >> 18));
      byte(0x80 | ((c >> 12) & 0x3f));
      byte(0x80 | ((c >> 6) & 0x3f));
      byte(0x80 | (c & 0x3f));
    }
  }
  return utf8;
}

std::u32string DecodeText(std::string_view utf8) {
  hb_buffer_t* buffer = hb_buffer_create();
  hb_buffer_add_utf8(buffer, utf8.data(), static_cast<int>(utf8.size()), 0, -1);
  unsigned count = 0;
  const hb_glyph_info_t* decoded = hb_buffer_get_glyph_infos(buffer, &count);

  std::u32string text;
  for (unsigned i = 0; i < count; ++i) {
    const char32_t character = decoded[i].codepoint == '\t' ? ' ' : decoded[i].codepoint;
    if (character >= ' ' || character == '\n') text += character;
  }
  hb_buffer_destroy(buffer);
  return text;
}

ParagraphRules AnalyzeParagraph(std::u32string_view text, bool forceRightToLeft, const std::string& language) {
  ParagraphRules rules{.rightToLeft = forceRightToLeft};
  if (text.empty()) return rules;

  const std::vector<std::uint32_t> codes(text.begin(), text.end());
  const std::vector<Span> numbers = FindFigures(text);
  FindLevels(codes, numbers, rules);
  rules.mayStartLine = FindLineStarts(codes, numbers, language);
  if (language == "ja" || language.starts_with("zh")) KeepEastAsianWordsWhole(text, rules.mayStartLine);
  return rules;
}

}  // namespace dustwell
