/*
 * Checks how the typesetter breaks, aligns, orders and draws text, and how figures are written for
 * a language. Most tests go through the fixture's Set and compare sizes, line counts or glyph ids
 * with those of simpler texts set by the same typesetter, so few font measures are written down as
 * numbers. The typesetter keeps its language and its stored blocks for the length of a test; where
 * earlier work must not matter, a fresh Typesetter is made for comparison.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/text/figures.h"
#include "platform/text/typesetter.h"

namespace dustwell {
namespace {

using GlyphIds = std::vector<std::pair<int, std::uint32_t>>;

class TextTest : public testing::Test {
 protected:
  // Returns a copy, so the result stays valid when the typesetter later forgets its own block.
  TextBlock Set(std::string_view text, const TextFormat& format = {}) { return *typesetter.Set(text, format); }
  float Width(std::string_view text) { return Set(text).size.x; }

  /// Line by line, from left to right.
  GlyphIds Glyphs(std::string_view text, const TextFormat& format = {}) {
    // Pairs of face and glyph index without positions, so the same letters compare equal wherever
    // they stand.
    GlyphIds ids;
    for (const TextBlock::Glyph& glyph : Set(text, format).glyphs) ids.emplace_back(glyph.face, glyph.index);
    return ids;
  }

  Typesetter typesetter;
};

TEST_F(TextTest, WrapsBetweenWordsAndAtNewlines) {
  // Gives four lines: deep water, runs dry, the empty one between the two newlines, and now. At 20
  // units a line that is 80 high, and the width is that of the widest line, not the limit.
  const TextBlock block = Set("deep water runs dry\n\nnow", {.maxWidth = Width("deep water") + 1});
  EXPECT_EQ(block.lines, 4);
  EXPECT_EQ(block.size, (Vec2{Width("deep water"), 4 * 20}));
  EXPECT_FALSE(block.brokeWord);
  // Spaces at the end of a line add nothing to its width, and an empty text is still one line
  // high.
  EXPECT_EQ(Width("well   "), Width("well"));
  EXPECT_EQ(Set("").size, (Vec2{0, 20}));
}

TEST_F(TextTest, CutsOnlyAWordThatHasNoLineWideEnough) {
  const std::string_view word = "Wasserspeicher";
  EXPECT_FALSE(Set("im Wasserspeicher", {.maxWidth = Width(word)}).brokeWord);

  const TextBlock cut = Set(word, {.maxWidth = Width(word) - 1});
  EXPECT_TRUE(cut.brokeWord);
  EXPECT_EQ(cut.lines, 2);
  // Even with no width at all each line takes one letter, so the breaking comes to an end.
  EXPECT_EQ(Set("ooo", {.maxWidth = 0}).lines, 3);
}

TEST_F(TextTest, AFigureKeepsTheWordThatItCountsOnItsLine) {
  for (const std::string_view text : {"Reicht es nicht: -5 Stimmung.", "If we are short: +25 Energy."}) {
    // Wide enough for the words up to the figure and the figure, but not for the word after it.
    const std::size_t word = text.rfind(' ') + 1;
    // Searching from word - 2 skips the space just before the last word. In the German text the
    // word starts at 20 and the figure at 17.
    const std::size_t figure = text.rfind(' ', word - 2) + 1;
    const TextBlock block = Set(text, {.maxWidth = Width(text.substr(0, word - 1)) + 1});
    ASSERT_EQ(block.lines, 2) << text;
    EXPECT_EQ(block.lineBegins[1], figure) << text;
  }
  // Kept together they may have no line wide enough: then they part at the space rather than inside a word.
  const TextBlock narrow = Set("-5 Stimmung", {.maxWidth = Width("Stimmung") + 1});
  EXPECT_FALSE(narrow.brokeWord);
  EXPECT_EQ(narrow.lines, 2);
}

TEST_F(TextTest, MeasuredWidthGivesTheSameLinesWhateverWasSetBefore) {
  for (const char* text :
       {"Will it fill a well, 12 / 10 times?", "الماء +10 في البئر القديمة", "水が足りません。井戸"}) {
    for (float width = 300; width >= 0; width -= 7.3f) {
      const TextBlock block = Set(text, {.maxWidth = width});
      for (const float again : {width, block.size.x}) {
        // Setting the text again at the width just measured must not wrap it anew, so a box may be
        // given exactly the measured size.
        const auto fresh = Typesetter().Set(text, {.maxWidth = again});
        EXPECT_EQ(fresh->size, block.size) << text << " at " << again;
      }
    }
  }
}

TEST_F(TextTest, ShortLinesAlignToTheSideWhereTheScriptStarts) {
  const auto lastLineIndent = [&](std::string_view text, TextAlign align) {
    // The last glyph is the lone 1 of the second line, so its position is that line's indent.
    return Set(text, {.align = align}).glyphs.back().position.x;
  };
  EXPECT_EQ(lastLineIndent("water\n1", TextAlign::Start), 0);
  EXPECT_FLOAT_EQ(lastLineIndent("water\n1", TextAlign::Center), (Width("water") - Width("1")) / 2);
  EXPECT_FLOAT_EQ(lastLineIndent("الماء\n1", TextAlign::Start), Width("الماء") - Width("1"));
  EXPECT_EQ(lastLineIndent("الماء\n1", TextAlign::End), 0);
}

TEST_F(TextTest, ArabicJoinsAndRunsRightToLeftAroundIntactNumbers) {
  const GlyphIds word = Glyphs("سلم");
  // Glyphs run from left to right, so the last one is the word's first letter. Joined to a
  // following letter it has the same form in both words, and another when it stands alone.
  EXPECT_EQ(word.back(), Glyphs("سم").back());
  EXPECT_NE(word.back(), Glyphs("س").back());
  EXPECT_TRUE(Set("OK سلم").rightToLeft);

  for (const std::string number : {"+10", "-5", "12/10", "12 / 10", "-2.5%"}) {
    GlyphIds expected = Glyphs(number);
    // The number comes after the word in the text and therefore to its left on the line, then the
    // space, then the word.
    expected.push_back(Glyphs(" x").front());
    expected.insert(expected.end(), word.begin(), word.end());
    EXPECT_EQ(Glyphs("سلم " + number), expected) << number;
  }
}

TEST(FiguresTest, AreWrittenAsEachLanguageWritesNumbers) {
  const struct {
    std::string_view language;
    std::string_view general;
    std::string_view shown;
  } cases[] = {
      {"en", "0.6 / 100% / 26°C", "0.6 / 100% / 26°C"},
      {"de", "+0.6 and 100% at 26°C", "+0,6 and 100\u00a0% at 26\u00a0°C"},
      {"fr", "12.25/40", "12,25/40"},
      {"hu", "100 %", "100%"},
      {"tr", "-5% and 5%", "-%5 and %5"},
      {"ja", "2.5", "2.5"},
      {"ar", "السعادة +10، 12/40 و 5%", "السعادة \u2066+10\u2069، \u206612/40\u2069 و \u20665%\u2069"},
      // A figure that a translator has isolated already is left alone.
      {"ur", "\u2066-5\u2069 4", "\u2066-5\u2069 \u20664\u2069"},
      {"xx", "1.5", "1.5"},
  };
  for (const auto& [language, general, shown] : cases) {
    EXPECT_EQ(WriteFigures(general, NumberStyleOf(language)), shown) << language;
  }
  // The figure goes where the braces are, stands alone for an empty pattern, and follows a pattern
  // that has no braces.
  EXPECT_EQ(FillPattern("{}年目", "3"), "3年目");
  EXPECT_EQ(FillPattern("", "3"), "3");
  EXPECT_EQ(FillPattern("Year", "3"), "Year 3");
}

TEST_F(TextTest, CjkWrapsBetweenCharactersButNotBeforeAFullStop) {
  // Four characters of 10 would fill the 40, but then the full stop would start the second line.
  // The character before it moves down with it, leaving three, or 30.
  const TextBlock block = Set("我们需要。水", {.size = 10, .maxWidth = 40});
  EXPECT_EQ(block.size.x, 30);
  EXPECT_EQ(block.lines, 2);
  EXPECT_FALSE(block.brokeWord);
}

TEST_F(TextTest, LanguageOrKanaChoosesTheJapaneseForms) {
  const auto chinese = Glyphs("直").front();
  const auto besideKana = Glyphs("直す").front();
  EXPECT_NE(chinese.second, besideKana.second);
  // The text was already set under the former language, so that earlier result must not be served
  // again.
  typesetter.SetLanguage("ja");
  EXPECT_EQ(Glyphs("直").front(), besideKana);
}

TEST_F(TextTest, EveryScriptHasGlyphsAndBrokenBytesAreReplaced) {
  for (const bool bold : {false, true}) {
    // Index 0 is the glyph that a font shows for a character it lacks.
    for (const auto& [face, index] : Glyphs("Știință ığ Вода پانی ہے، ٹھیک؟ 水、みず → ★ ✓ ≥ −5°", {.bold = bold})) {
      EXPECT_NE(index, 0u) << "in face " << face;
    }
  }
  // The byte ff never occurs in UTF-8, and e6 announces two more bytes that do not come; each
  // turns into one replacement character.
  EXPECT_EQ(Glyphs("a\xff"
                   "z\xe6"),
            Glyphs("a\uFFFDz\uFFFD"));
}

TEST_F(TextTest, CapitalsAreDrawnInTheMiddleOfTheirBox) {
  const TextBlock block = Set("HH", {.size = 20});
  const TextBitmap bitmap = typesetter.Rasterize(block, 2);
  const Vec2 inkSize{static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
  // The bitmap is in pixels at scale 2 and the block in units, so its size is doubled, then halved
  // for the middle.
  EXPECT_LT(Distance(Rect{bitmap.offset, inkSize}.Center(), block.size * 2 / 2), 1.5f);
  EXPECT_NEAR(inkSize.y, 29, 1);
  EXPECT_EQ(std::ranges::max(bitmap.coverage), 255);
}

TEST_F(TextTest, KeepsTheBlocksInUseAndForgetsTheRest) {
  const std::uint64_t kept = Set("Water").id;
  // A weak pointer does not keep the block alive, so it expires once the typesetter lets go of it.
  const std::weak_ptr<const TextBlock> forgotten = typesetter.Set("Wood", {});
  for (int day = 0; day < 10'000; ++day) {
    Set("Day " + std::to_string(day));
    // The limit differs each time but never makes the word wrap, so the same block must serve, and
    // asking for it each round keeps it in use.
    ASSERT_EQ(Set("Water", {.maxWidth = static_cast<float>(100 + day)}).id, kept);
  }
  EXPECT_TRUE(forgotten.expired());
  EXPECT_NE(Typesetter().Set("Water", {})->id, kept);
}

}  // namespace
}  // namespace dustwell
