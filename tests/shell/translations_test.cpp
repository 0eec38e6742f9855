#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <sstream>

#include "platform/storage/assets.h"
#include "platform/storage/data_folder.h"
#include "platform/text/characters.h"
#include "playtest/screen_audit.h"
#include "shell/i18n.h"
#include "shell/languages.h"
#include "support/game_fixture.h"
#include "support/story_tour.h"

namespace dustwell {
namespace {

std::string ResourceOf(std::string_view code) {
  return ReadFile(FindAssets() / "I18n" / std::string(code).append(".txt")).value_or("");
}

/// As often as the file has them.
std::vector<std::string> SortedKeys(const std::string& resource) {
  std::vector<std::string> keys;
  std::istringstream lines(resource);
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && !line.starts_with('#')) keys.push_back(line.substr(0, line.find('=')));
  }
  std::ranges::sort(keys);
  return keys;
}

/// The keys that the file marks as not yet translated.
std::vector<std::string> UntranslatedKeys(const std::string& resource) {
  std::vector<std::string> keys;
  std::istringstream lines(resource);
  for (std::string line; std::getline(lines, line);) {
    const std::size_t equals = line.find('=');
    if (!line.starts_with('#') && equals != std::string::npos && line.substr(equals + 1) == kUntranslated) {
      keys.push_back(line.substr(0, equals));
    }
  }
  return keys;
}

/// The figures of a text with their signs, and its places that the game fills in: "{}" for a figure, "{month}" for a
/// word.
std::vector<std::string> Figures(const std::string& text) {
  constexpr std::string_view kDigits = "0123456789";
  std::vector<std::string> figures;
  for (std::size_t start = text.find_first_of(kDigits); start != std::string::npos;) {
    const std::size_t end = text.find_first_not_of(kDigits, start);
    std::string_view before = std::string_view(text).substr(0, start);
    if (before.ends_with(' ')) before.remove_suffix(1);
    std::string figure;
    if (before.ends_with('-') || before.ends_with('+')) figure += before.back();
    figures.push_back(figure.append(text, start, end - start));
    start = text.find_first_of(kDigits, end);
  }
  for (std::size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1)) {
    figures.push_back(text.substr(at, text.find('}', at) + 1 - at));
  }
  std::ranges::sort(figures);
  return figures;
}

bool IsKatakana(char32_t c) { return (c >= U'ァ' && c <= U'ヺ') || c == U'ー'; }

/// What is wrong with the lines that a Japanese or Chinese text was broken into, or "" when nothing is: a line that
/// starts with closing punctuation or a small kana, ends with an opening bracket, or cuts a katakana word.
std::string LineBreakFault(std::u32string_view text, const std::vector<std::uint32_t>& lineBegins) {
  constexpr std::u32string_view kNoLineStart =
      U"、。，．・：；？！）」』】〕〉》”’…‥ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶー々ゝゞヽヾ";
  constexpr std::u32string_view kNoLineEnd = U"「『（【〔〈《“‘";
  for (const std::uint32_t begin : lineBegins) {
    if (begin == 0 || begin >= text.size() || text[begin - 1] == '\n') continue;
    const char32_t first = text[begin];
    const char32_t last = text[begin - 1];
    if (kNoLineStart.find(first) != kNoLineStart.npos || kNoLineEnd.find(last) != kNoLineEnd.npos ||
        (IsKatakana(last) && IsKatakana(first))) {
      return EncodeText(text.substr(begin > 4 ? begin - 4 : 0, begin > 4 ? 4 : begin)) + "|" +
             EncodeText(text.substr(begin, 4));
    }
  }
  return "";
}

TEST(LineBreakFault, FindsWhatJapaneseAndChineseReadersRefuse) {
  EXPECT_EQ(LineBreakFault(U"ダストウェル", {0, 4}), "ダストウ|ェル");
  EXPECT_EQ(LineBreakFault(U"ダストウェル", {0, 2}), "ダス|トウェル");
  EXPECT_EQ(LineBreakFault(U"水が足りない。井戸", {0, 6}), "足りない|。井戸");
  EXPECT_EQ(LineBreakFault(U"「建設」で", {0, 1}), "「|建設」で");
  EXPECT_EQ(LineBreakFault(U"我们需要水。\n井戸", {0, 7}), "");
  EXPECT_EQ(LineBreakFault(U"ダストウェルの水", {0, 6}), "");
}

bool IsValidUtf8(const std::string& text) {
  const std::string usual = std::setlocale(LC_CTYPE, nullptr);
  std::setlocale(LC_CTYPE, "C.UTF-8");
  const bool valid = std::mbstowcs(nullptr, text.c_str(), 0) != static_cast<std::size_t>(-1);
  std::setlocale(LC_CTYPE, usual.c_str());
  return valid;
}

class Translation : public GameTest, public testing::WithParamInterface<std::string_view> {};

TEST_P(Translation, IsCompleteFaithfulAndPrintable) {
  constexpr std::size_t kTooLongToMatchByChance = 25;
  const std::string_view code = GetParam();
  const std::string resource = ResourceOf(code);
  const std::string english = ResourceOf("en");
  ASSERT_TRUE(IsValidUtf8(resource));
  const std::vector<std::string> keys = SortedKeys(resource);
  ASSERT_THAT(keys, testing::ContainerEq(SortedKeys(english)));
  EXPECT_EQ(std::ranges::adjacent_find(keys), keys.end()) << "a key is there twice";

  const std::vector<std::string> untranslated = UntranslatedKeys(resource);
  EXPECT_TRUE(code != "en" || untranslated.empty()) << "the English texts are the designed ones";
  if (!untranslated.empty()) {
    std::cout << code << ": " << untranslated.size() << " not yet translated:";
    for (const std::string& key : untranslated) std::cout << ' ' << key;
    std::cout << '\n';
    RecordProperty("untranslated", static_cast<int>(untranslated.size()));
  }

  Typesetter typesetter;
  typesetter.SetLanguage(code);
  const TextTable designed = ParseTextTable(english);
  for (const auto& [key, text] : ParseTextTable(resource)) {
    const std::string& source = designed.at(key);
    EXPECT_FALSE(text.empty()) << key;
    EXPECT_EQ(Figures(text), Figures(source)) << key;
    EXPECT_TRUE(code == "en" || text != source || source.size() < kTooLongToMatchByChance) << key << " is in English";
    for (const bool bold : {false, true}) {
      const auto block = typesetter.Set(text, {.bold = bold});
      EXPECT_EQ(std::ranges::count(block->glyphs, 0u, &TextBlock::Glyph::index), 0) << key << " lacks a glyph";
    }
    EXPECT_FALSE(typesetter.RightToLeft() && HasBareFigure(text)) << key << ": right-to-left text reorders a figure";
  }
}

/// The languages written without spaces between words, whose lines break by rules of their own.
class DenseScriptLines : public testing::TestWithParam<std::string_view> {};

// Every text, the longest among them, at widths from a narrow button to a wide window.
TEST_P(DenseScriptLines, BreakByTheLanguagesRules) {
  const std::string_view code = GetParam();
  Typesetter typesetter;
  typesetter.SetLanguage(code);
  const TextTable texts = ParseTextTable(ResourceOf(code));
  ASSERT_FALSE(texts.empty()) << "no texts in " << code;
  for (const auto& [key, text] : texts) {
    for (const float width : {60.0f, 95.0f, 130.0f, 170.0f, 230.0f, 310.0f}) {
      // A label shrinks a text rather than cut a word, so only whole words count.
      const auto block = typesetter.Set(text, {.maxWidth = width});
      if (!block->brokeWord) {
        EXPECT_EQ(LineBreakFault(DecodeText(text), block->lineBegins), "") << key << " at " << width;
      }
    }
  }
}

// The journeys measure every screen in each language, but show only a few of these texts.
TEST_P(Translation, EveryMessageEncounterAndStoryTextFits) {
  game.Press("OpenLanguages");
  game.Press(FindLanguage(GetParam())->operation);
  NewColony();
  ASSERT_EQ(I18n::ActiveCode(), GetParam());
  const auto audit = [&](const std::string& screen) {
    EXPECT_THAT(AuditScreen(game.engine()), testing::IsEmpty()) << screen;
  };
  TourEvents(game, audit);
  TourStory(game, audit);
}

std::vector<std::string_view> Codes() {
  std::vector<std::string_view> codes;
  for (const Language& language : kLanguages) codes.push_back(language.code);
  return codes;
}

INSTANTIATE_TEST_SUITE_P(Languages, Translation, testing::ValuesIn(Codes()),
                         [](const auto& language) { return std::string(language.param); });
INSTANTIATE_TEST_SUITE_P(Languages, DenseScriptLines, testing::Values("ja", "zh"),
                         [](const auto& language) { return std::string(language.param); });

}  // namespace
}  // namespace dustwell
