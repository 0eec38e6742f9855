/*
 * Checks how the game picks its language, looks up texts and fills in figures, from parsing a text
 * table to the date on the colony's screen. I18nTest writes small language files of its own and
 * acts as the engine's Host, so a test can set the device's language and the stored choice before
 * I18n begins. The later tests run the whole game and check that a stored choice takes effect
 * after a restart.
 */
#include <fstream>

#include "platform/base/log.h"
#include "platform/engine_fixture.h"
#include "shell/i18n.h"
#include "shell/language_file.h"
#include "support/game_fixture.h"

namespace dustwell {
namespace {

using namespace std::string_view_literals;
using testing::Pair;

TEST(TextTable, TrimsNothingAndSkipsWhatIsNotAnEntry) {
  // Only the first '=' splits, so "a=1=2" gives "1=2". A '\r' is dropped just before the line
  // break but kept inside a value, '#' marks a comment only in the first column, and a backslash
  // followed by n becomes a line break.
  EXPECT_THAT(ParseTextTable("a=1=2\r\n b = c \n#x=1\n #y=2\nplain\n\n=empty\nlone=\r.\nbreak=up\\ndown"),
              testing::UnorderedElementsAre(Pair("a", "1=2"), Pair(" b ", " c "), Pair(" #y", "2"), Pair("", "empty"),
                                            Pair("lone", "\r."), Pair("break", "up\ndown")));
}

/// Texts in three languages, on a device whose language the test sets.
class I18nTest : public testing::Test, private Host {
 protected:
  I18nTest() {
    std::filesystem::create_directory(resources);
    // The two runs of x, 50 and 51 long, lie on either side of the length at which a label stops
    // shrinking.
    std::ofstream(resources / "en.txt") << "hello=Hello\nlater=Later\nfifty=" << std::string(50, 'x')
                                        << "\nlong=" << std::string(51, 'x') << "\nbodies={} bodies\nbroken={} {\n";
    std::ofstream(resources / "de.txt") << "hello=Hallo\nlater=" << kUntranslated
                                        << "\nbodies={} Leichen {\nbroken={:d}";
    std::ofstream(resources / "zh.txt") << "hello=你好";
    // This file lies one level above the resources, where a stored choice of "../x" would lead if
    // it were used as a path.
    std::ofstream(folder.path() / "x.txt") << "hello=Escaped";
  }

  // Sets both sources of the language before Begin. It can be called again in the same test to
  // switch languages. A failed ASSERT here leaves only this helper, not the test that called it.
  void Start(std::string_view deviceLanguage, std::string_view stored) {
    device_ = deviceLanguage;
    ASSERT_FALSE(SaveLimbaSystem::SavePlayer(engine.dataFolder(), {std::string(stored)}));
    I18n::Begin(engine, resources);
  }

  Label& Translated(std::string_view key) {
    Object& object = engine.scene().Create("label");
    auto& label = object.Add<Label>();
    // Set before the translator is added, so that a test can tell whether the translator changed
    // the size.
    label.fontSize = 13;
    object.Add<I18nTextTranslator>(label, key);
    engine.Step();
    return label;
  }

  // The folder comes first because the two members below use its path while they are built, and it
  // is destroyed after them.
  TempFolder folder;
  std::filesystem::path resources = folder.path() / "I18n";
  Engine engine{*this, {.dataFolder = folder.path()}};

 private:
  std::string Language() const override { return device_; }

  std::string device_;
};

TEST_F(I18nTest, TheStoredChoiceThenTheDeviceThenEnglishDecides) {
  // The ISO code follows the device even when a stored choice decides the text: "nb" with "de"
  // stored shows "Hallo" but gives "no". "ko" keeps its code but has no file here, so its text is
  // English.
  const std::array<std::string_view, 4> cases[] = {
      // device, stored, text, ISOCode
      {"de", "", "Hallo", "de"},   {"de", "zh", "你好", "de"},  {"ko", "", "Hello", "ko"},
      {"tlh", "", "Hello", "en"},  {"nb", "de", "Hallo", "no"}, {"de", "../x", "Hello", "de"},
      {"id", "xx", "Hello", "in"},
  };
  for (const auto& [device, stored, text, code] : cases) {
    Start(device, stored);
    EXPECT_EQ(Translated("hello").text, text) << device << " " << stored;
    EXPECT_EQ(Translated("ISOCode").text, code);
  }
  // The last case left the device at "id", which is written "in" in the table and in capitals
  // here.
  EXPECT_EQ(I18n::Get2LetterISOCodeFromSystemLanguage(), "IN");
}

TEST_F(I18nTest, AKeyMarkedAsNotYetTranslatedShowsInEnglish) {
  Start("de", "");
  EXPECT_EQ(Translated("hello").text, "Hallo");
  EXPECT_EQ(Translated("later").text, "Later");
}

TEST_F(I18nTest, OnlyLongTextsInAChosenDenseScriptStopShrinking) {
  Start("en", "zh");
  EXPECT_TRUE(Translated("fifty").bestFit);
  // At 51 characters the label gives up best fit and its size goes from 13 to 16.
  const Label& label = Translated("long");
  EXPECT_FALSE(label.bestFit);
  EXPECT_EQ(label.fontSize, 16);
  EXPECT_EQ(label.text.size(), 51u) << "a key that the language lacks stays as designed";

  // The language is the same, but it now comes from the device and not from a stored choice, so
  // the long text keeps shrinking.
  Start("zh", "");
  EXPECT_TRUE(Translated("long").bestFit);
}

TEST_F(I18nTest, ALanguageFileThatCannotBeDecodedCountsAsMissing) {
  Start("de", "zh");
  const std::string whole = engine.dataFolder().Read("lqx.plm").value();
  // The sv suffix keeps the zero bytes; as a plain C string the literal would end at the first of
  // them.
  EXPECT_TRUE(
      whole.ends_with("\x05\x01\0\0\0\x09LimbaData\x01\0\0\0\x05limba\x01\x02\0\0\0\x06\x03\0\0\0\x02zh\x0b"sv));
  ASSERT_FALSE(engine.dataFolder().Write("lqx.plm", whole.substr(0, whole.size() - 2)));
  // Begin is not called again, so the lookup itself has to notice the damage and turn from the
  // stored "zh" to the device's "de".
  EXPECT_EQ(I18n::Text("hello"), "Hallo");
}

TEST_F(I18nTest, ADamagedTranslationFillsInWithoutThrowingAndAMissingTextIsLoggedOnce) {
  std::vector<std::string> log;
  const LogSink usual = SetLogSink([&](LogLevel, std::string_view line) { log.emplace_back(line); });
  Start("de", "");
  const std::array<std::string_view, 2> cases[] = {
      // key, text with the figure 7
      {"bodies", "7 Leichen {"},  // a stray brace in the translation
      {"broken", "{:d} 7"},       // a place the figure can't fill
  };
  for (int time = 0; time < 3; ++time) {
    // A figure that can't be placed is added after the text with a space, so "{:d}" becomes "{:d}
    // 7".
    for (const auto& [key, text] : cases) EXPECT_EQ(I18n::WithFigure(key, "7"), text) << key;
    EXPECT_EQ(I18n::Text("absent"), "absent");
  }
  // The list is exact: three rounds log the absent key once and the damaged translations not at
  // all.
  EXPECT_THAT(log, testing::ElementsAre("Missing text: absent"));
  // The sink refers to the local log, so it must be replaced before the test returns.
  SetLogSink(usual);
}

using LanguageChoiceTest = GameTest;

TEST_F(LanguageChoiceTest, ALanguageChosenByTapsOutlastsARestart) {
  const auto stored = [&] { return SaveLimbaSystem::LoadPlayer(game.engine().dataFolder()).value().limba; };
  EXPECT_EQ(stored(), "") << "the first launch writes the file, with no choice in it";
  Play("press OpenLanguages\npress LimbaUrdu\nrestart");
  EXPECT_EQ(stored(), "urdu");
  EXPECT_EQ(I18n::ActiveCode(), "urdu");
}

/// The head-up display's date in a language, on the first day of a new colony.
struct DateCase {
  std::string name;
  std::string date;
};
void PrintTo(const DateCase& date, std::ostream* out) { *out << date.name; }

class HeadUpDate : public GameTest, public testing::WithParamInterface<DateCase> {};

TEST_P(HeadUpDate, PutsTheYearAndTheMonthInTheOrderTheLanguageWritesThem) {
  // The case's name is also the language code, stored before the restart so that the new start
  // picks it up.
  ASSERT_FALSE(SaveLimbaSystem::SavePlayer(game.engine().dataFolder(), {GetParam().name}));
  game.Restart();
  NewColony();
  EXPECT_THAT(game.TextsOnScreen(), testing::Contains(GetParam().date));
}

INSTANTIATE_TEST_SUITE_P(Languages, HeadUpDate,
                         testing::Values(DateCase{"en", "January Year 1"}, DateCase{"ja", "1年目 一月"},
                                         DateCase{"zh", "第1年 一月"}, DateCase{"hu", "1. év január"},
                                         DateCase{"ar", "يناير السنة 1"}),
                         NamedAfterCase());

}  // namespace
}  // namespace dustwell
