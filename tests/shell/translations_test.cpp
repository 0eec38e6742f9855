#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <sstream>

#include "platform/storage/assets.h"
#include "platform/storage/data_folder.h"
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

/// The figures of a text with their signs, and its places for figures that the game fills in.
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
  for (std::size_t at = text.find("{}"); at != std::string::npos; at = text.find("{}", at + 1)) {
    figures.emplace_back("{}");
  }
  std::ranges::sort(figures);
  return figures;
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
  }
}

// A key may be marked as not yet translated while work goes on, but a release must have none. The check runs only
// when DUSTWELL_RELEASE_CHECK is set, as scripts/release-check does.
TEST_P(Translation, IsFinishedForARelease) {
  if (std::getenv("DUSTWELL_RELEASE_CHECK") == nullptr) GTEST_SKIP() << "only for a release";
  EXPECT_THAT(UntranslatedKeys(ResourceOf(GetParam())), testing::IsEmpty());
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

}  // namespace
}  // namespace dustwell
