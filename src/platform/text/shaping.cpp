/*
 * Turns a UTF-8 text into glyphs measured in ems. Shape decodes the text and splits it at line
 * feeds; one Shaper picks faces and line metrics from the whole text, so that its paragraphs
 * agree. ShapeParagraph gets levels and line starts from AnalyzeParagraph and cuts the paragraph
 * into runs. For each run, ShapeRun leaves glyphs in the shared buffer, and AppendRun has to read
 * them out before the next run clears it. Each glyph keeps the index of its character in the
 * decoded text.
 */
#include "platform/text/shaping.h"

#include <hb.h>

#include <algorithm>

#include "platform/text/characters.h"

namespace dustwell {
namespace {

// Each baseline puts the bulk of its script's letters in the middle of the line.
constexpr LineMetrics kLatinLine{.height = 1.25f, .baseline = 0.97f};
constexpr LineMetrics kCjkLine{.height = 1.32f, .baseline = 1.03f};
constexpr LineMetrics kArabicLine{.height = 1.42f, .baseline = 1.0f};
/// Nastaliq words step down from right to left onto the baseline, so they reach far above it: half of our Urdu texts
/// rise 1.6 em, and the tallest 2.3. Lines interleave a little, as Nastaliq allows, so that windows fit at 4:3.
constexpr LineMetrics kNastaliqLine{.height = 1.9f, .baseline = 1.45f};

constexpr char32_t kFirstCjkCharacter = 0x2e80;
/// Shared with Latin, but set wider among ideographs.
constexpr std::u32string_view kCjkPunctuation = U"—‘’“”…";

hb_script_t ScriptOf(char32_t character) { return hb_unicode_script(hb_unicode_funcs_get_default(), character); }

bool Uses(std::u32string_view text, hb_script_t script) {
  return std::any_of(text.begin(), text.end(), [&](char32_t character) { return ScriptOf(character) == script; });
}

/// Accents and joiners, which must be shaped together with the letter before them.
bool LeansOnPrevious(char32_t character) { return ScriptOf(character) == HB_SCRIPT_INHERITED; }

/// Shapes the paragraphs of one text, in runs that share a face and a direction.
class Shaper {
 public:
  // Kana anywhere makes the ideographs Japanese, whatever the language; without kana they are
  // Japanese just for "ja", else Chinese. The language is kept by reference, so it must outlive
  // the Shaper.
  Shaper(Fonts& fonts, std::u32string_view text, bool bold, const std::string& language)
      : fonts_(fonts), language_(language), hasArabic_(Uses(text, HB_SCRIPT_ARABIC)) {
    const bool hasKana = Uses(text, HB_SCRIPT_HIRAGANA) || Uses(text, HB_SCRIPT_KATAKANA);
    hasCjk_ = hasKana || Uses(text, HB_SCRIPT_HAN);
    japanese_ = hasKana || language == "ja";
    sans_ = bold ? Face::SansBold : Face::Sans;
    urdu_ = language == "ur";
    arabic_ = urdu_ ? (bold ? Face::UrduBold : Face::Urdu) : (bold ? Face::ArabicBold : Face::Arabic);
    cjk_ = japanese_ ? (bold ? Face::JapaneseBold : Face::Japanese) : (bold ? Face::ChineseBold : Face::Chinese);
  }

  LineMetrics Line() const {
    if (hasArabic_) return urdu_ ? kNastaliqLine : kArabicLine;
    return hasCjk_ ? kCjkLine : kLatinLine;
  }

  ShapedParagraph ShapeParagraph(std::u32string_view text, std::uint32_t start) {
    const ParagraphRules rules = AnalyzeParagraph(text, hasArabic_, language_);
    ShapedParagraph paragraph{.rightToLeft = rules.rightToLeft, .begin = start};
    paragraph.glyphs.reserve(text.size());
    // A run holds at least its first character, which matches itself, so the loop moves on. "Lv.3
    // 建設" gives two runs: 0 to 5 in the Latin face and 5 to 7 in the CJK one.
    for (std::size_t begin = 0, end = 0; begin < text.size(); begin = end) {
      const Face face = FaceFor(text[begin]);
      const auto continuesRun = [&](std::size_t i) {
        // An accent joins the run whatever face it would get by itself; in a run of its own it
        // could not be placed on its letter.
        return rules.levels[i] == rules.levels[begin] && (LeansOnPrevious(text[i]) || FaceFor(text[i]) == face);
      };
      while (end < text.size() && continuesRun(end)) ++end;
      ShapeRun(text, begin, end, face, rules.levels[begin] % 2 != 0);
      AppendRun(text, rules, face, paragraph);
    }
    return paragraph;
  }

 private:
  Face PreferredFace(char32_t character) const {
    // This includes the space, so in Arabic text a space ends the run of the word before it.
    if (character < 0x80) return sans_;
    if (ScriptOf(character) == HB_SCRIPT_ARABIC) return arabic_;
    // The text decides for shared punctuation: "…" prefers the CJK face in a Chinese text and the
    // Latin one in an English text.
    const bool wide = character >= kFirstCjkCharacter || kCjkPunctuation.find(character) != kCjkPunctuation.npos;
    return hasCjk_ && wide ? cjk_ : sans_;
  }

  Face FaceFor(char32_t character) {
    // The first face with the character wins, and the search opens no font after it. Face::Arabic
    // follows arabic_ to cover what the Urdu or bold font lacks. If none has the character, sans_
    // shows its sign for a missing glyph.
    for (const Face face :
         {PreferredFace(character), sans_, arabic_, Face::Arabic, Face::Symbols, Face::MoreSymbols, Face::Math, cjk_}) {
      if (fonts_.Has(face, character)) return face;
    }
    return sans_;
  }

  /// A CJK font holds every region's forms and picks by language, which has to agree with the chosen face.
  const char* LanguageFor(Face face) const {
    if (face != cjk_) return language_.c_str();
    return japanese_ ? "ja" : "zh-Hans";
  }

  /// Leaves the run's glyphs in the buffer, in reading order.
  void ShapeRun(std::u32string_view text, std::size_t begin, std::size_t end, Face face, bool rightToLeft) {
    hb_buffer_t* buffer = buffer_.get();
    // Clearing also resets the content type, direction and language, so each run sets them again.
    hb_buffer_clear_contents(buffer);
    hb_buffer_set_content_type(buffer, HB_BUFFER_CONTENT_TYPE_UNICODE);
    for (std::size_t i = begin; i < end; ++i) hb_buffer_add(buffer, text[i], static_cast<unsigned>(i));
    hb_buffer_set_direction(buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer, hb_language_from_string(LanguageFor(face), -1));
    // Fills in just what is still unset, here the script, so it comes after the direction and the
    // language.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(fonts_.ForShaping(face), buffer, nullptr, 0);
    // HarfBuzz returns a right-to-left run in the order seen from the left, so its first-read
    // glyph is last until this reversal.
    if (rightToLeft) hb_buffer_reverse(buffer);
  }

  void AppendRun(std::u32string_view text, const ParagraphRules& rules, Face face, ShapedParagraph& paragraph) {
    // The font keeps HarfBuzz's default scale, its units per em, so a division gives ems: an
    // advance of 500 in a font of 1000 units is 0.5.
    const auto unitsPerEm = static_cast<float>(hb_face_get_upem(hb_font_get_face(fonts_.ForShaping(face))));
    const auto ems = [&](hb_position_t units) { return static_cast<float>(units) / unitsPerEm; };
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer_.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer_.get(), nullptr);
    for (unsigned i = 0; i < count; ++i) {
      hb_glyph_extents_t extents{};
      hb_font_get_glyph_extents(fonts_.ForShaping(face), infos[i].codepoint, &extents);
      const unsigned source = infos[i].cluster;
      // Glyphs made from one letter, such as a base and its accent, share a cluster, and just the
      // first of them may start a letter or a word.
      const bool startsLetter = i == 0 || infos[i - 1].cluster != source;
      // HarfBuzz's y points up and the result's down, hence the minus signs. The height of the
      // extents is negative for a glyph with ink, so it turns positive.
      paragraph.glyphs.push_back(
          {.face = face,
           .index = infos[i].codepoint,
           .advance = ems(positions[i].x_advance),
           .offset = {ems(positions[i].x_offset), -ems(positions[i].y_offset)},
           .ink = {{ems(extents.x_bearing), -ems(extents.y_bearing)}, {ems(extents.width), -ems(extents.height)}},
           .level = rules.levels[source],
           .space = text[source] == ' ' || text[source] == U'\u3000',
           .startsLetter = startsLetter,
           .startsWord = startsLetter && rules.mayStartLine[source],
           .source = paragraph.begin + source});
    }
  }

  Fonts& fonts_;
  const std::string& language_;
  bool hasArabic_;
  bool urdu_;
  bool hasCjk_;
  bool japanese_;
  Face sans_;
  Face arabic_;
  Face cjk_;
  std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer_{hb_buffer_create(), hb_buffer_destroy};
};

}  // namespace

ShapedText Shape(Fonts& fonts, std::string_view utf8, bool bold, const std::string& language) {
  const std::u32string decoded = DecodeText(utf8);
  const std::u32string_view text = decoded;
  Shaper shaper(fonts, text, bold, language);
  ShapedText shaped{.line = shaper.Line()};
  // The end of the text is a valid start too: an empty text gives one empty paragraph, and a text
  // that ends in a line feed gives an empty last one.
  for (std::size_t begin = 0; begin <= text.size();) {
    const std::size_t end = std::min(text.find('\n', begin), text.size());
    shaped.paragraphs.push_back(
        shaper.ShapeParagraph(text.substr(begin, end - begin), static_cast<std::uint32_t>(begin)));
    begin = end + 1;
  }
  return shaped;
}

}  // namespace dustwell
