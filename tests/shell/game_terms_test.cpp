#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <clocale>
#include <cstdlib>
#include <cwctype>

#include "platform/storage/assets.h"
#include "platform/storage/data_folder.h"
#include "shell/i18n.h"
#include "shell/languages.h"

namespace dustwell {
namespace {

/// The game's words that a player learns once and then meets on many screens. The English texts write them with a
/// capital, which tells them from the same words used loosely ("a break for meals").
constexpr std::array<std::string_view, 5> kTerms{"Happiness", "Meals", "Raw Food", "Energy", "Wood"};

/// How one language writes each of kTerms: a stem in lower case that every inflected form contains, or several
/// separated by '|'; empty where the word is too short to tell from others. A space marks the start or end of a word.
/// `wrong` lists words the file must not use at all, each of which reads as something else to its readers.
struct TermsOf {
  std::string_view code;
  std::array<std::string_view, kTerms.size()> stems;
  std::string_view wrong;
};

constexpr std::array<TermsOf, 23> kTermsOf{{
    {"af", {"tevredenheid", "maaltye", "rou kos", "energ", "hout"}, " geluk "},  // luck
    {"ar", {"السعادة", "وجب", "طعام", "طاق", "خشب"}, "مستوطن"},                  // a settlement on taken land
    {"cs", {"spokojen", "jídl|jídel", "potravin", "energ", "dřev"}, ""},
    {"da", {"glæde", "måltid", "råvare", "energ", "træ"}, ""},
    {"de", {"stimmung", "mahlzeit", "lebensmittel", "energ", "holz"}, "zutat"},  // ingredients
    {"es", {"felicidad", "comida", "víveres", "energ", "madera"}, " carpa"},     // a tent only in the Americas
    {"fi", {"tyytyväisyy", "ateri", "ruoka ain", "energ", "puu"}, " onni | onnea | onnen "},  // luck
    {"fr", {"bonheur", "repas", "vivres", "énergie", "bois"}, ""},
    {"hu", {"boldog", "étel", "alapanyag", "energ", ""}, ""},
    {"in", {"kebahagiaan", "masakan", "pangan", "energ", "kayu"}, ""},
    {"it", {"felicità", "past", "viveri", "energ", "legn"}, ""},
    {"ja", {"幸福度|幸せ", "食事", "食材", "エネルギー", "木材"}, ""},
    {"nl", {"tevredenheid", "maaltijd", "rauw voedsel", "energ", "hout"}, " geluk "},  // luck
    {"no", {"trivsel", "måltid", "råvare", "energ", "tømmer"}, ""},
    {"pl", {"zadowol", "posił", "żywnoś", "energ", "drew|drwal"}, " szczęście | szczęścia "},  // luck
    {"pt", {"felicidade", "refeiç", "víveres", "energ", "madeira"}, ""},
    {"ro", {"fericir", "porți", "hran", "energ", "lemn"}, ""},
    {"ru", {"счаст", " ед", "продукт", "энерг", "дерев|лесоруб"}, " обед"},         // lunches
    {"sk", {"spokojn", "jedl", "potrav", "energ", "drev"}, " šťastie | šťastia "},  // luck
    {"sv", {"trivsel", "måltid", "råvar", "energ", "trä|virke"}, " stadshus"},      // city hall
    {"tr", {"mutluluk", "yemek", "erzak", "enerj", "odun"}, ""},
    {"urdu", {"خوشی", "کھان", "کچی خوراک", "توانائی", "لکڑی"}, "اناج"},  // grain
    {"zh", {"幸福", "餐食", "食材", "能量", "木材"}, ""},
}};

/// The text's words in lower case, with a space for every line break, punctuation mark and symbol, and one at each
/// end, so that " word " finds a whole word.
std::wstring Words(std::string_view text) {
  const std::string usual = std::setlocale(LC_CTYPE, nullptr);
  std::setlocale(LC_CTYPE, "C.UTF-8");
  const auto wide = [](std::string_view utf8) {
    const std::string source(utf8);
    std::wstring out(source.size(), L'\0');
    const std::size_t length = std::mbstowcs(out.data(), source.c_str(), out.size());
    out.resize(length == static_cast<std::size_t>(-1) ? 0 : length);
    return out;
  };
  std::wstring words = L" ";
  for (const wchar_t c : wide(text)) {
    words += std::iswpunct(c) || std::iswspace(c) ? L' ' : static_cast<wchar_t>(std::towlower(c));
  }
  words += L' ';
  std::setlocale(LC_CTYPE, usual.c_str());
  return words;
}

/// Whether the English text uses the game's term, as a whole word and with its capital.
bool UsesTerm(std::string_view english, std::string_view term) {
  for (std::size_t at = english.find(term); at != std::string_view::npos; at = english.find(term, at + 1)) {
    const auto isLetter = [&](std::size_t i) {
      return i < english.size() && std::isalpha(static_cast<unsigned char>(english[i])) != 0;
    };
    if ((at == 0 || !isLetter(at - 1)) && !isLetter(at + term.size())) return true;
  }
  return false;
}

std::vector<std::wstring> Alternatives(std::string_view list) {
  std::vector<std::wstring> alternatives;
  for (std::size_t start = 0; start <= list.size();) {
    const std::size_t end = std::min(list.find('|', start), list.size());
    const std::wstring words = Words(list.substr(start, end - start));
    alternatives.push_back(words.substr(1, words.size() - 2));
    start = end + 1;
  }
  return alternatives;
}

bool HasAny(const std::wstring& words, const std::vector<std::wstring>& alternatives) {
  return std::ranges::any_of(alternatives,
                             [&](const std::wstring& one) { return words.find(one) != std::wstring::npos; });
}

TextTable TableOf(std::string_view code) {
  return ParseTextTable(ReadFile(FindAssets() / "I18n" / std::string(code).append(".txt")).value_or(""));
}

/// Lists, for each key, where the file leaves its game terms: a term the English uses that the text lacks, or a word
/// it must not use.
std::vector<std::string> Inconsistencies(const TermsOf& language, const TextTable& texts, const TextTable& english) {
  std::vector<std::string> found;
  for (const auto& [key, text] : texts) {
    const std::wstring words = Words(text);
    for (std::size_t term = 0; term < kTerms.size(); ++term) {
      if (language.stems[term].empty() || !UsesTerm(english.at(key), kTerms[term])) continue;
      if (!HasAny(words, Alternatives(language.stems[term]))) {
        found.push_back(key + " lacks the word for " + std::string(kTerms[term]));
      }
    }
    if (!language.wrong.empty() && HasAny(words, Alternatives(language.wrong))) {
      found.push_back(key + " uses a word that misreads");
    }
  }
  std::ranges::sort(found);
  return found;
}

void PrintTo(const TermsOf& language, std::ostream* out) { *out << language.code; }

class TranslationTerms : public testing::TestWithParam<TermsOf> {};

TEST_P(TranslationTerms, AreTheSameInEveryKey) {
  EXPECT_THAT(Inconsistencies(GetParam(), TableOf(GetParam().code), TableOf("en")), testing::IsEmpty());
}

TEST(TranslationTerms, AreListedForEveryLanguage) {
  for (const Language& language : kLanguages) {
    EXPECT_TRUE(language.code == "en" || std::ranges::find(kTermsOf, language.code, &TermsOf::code) != kTermsOf.end())
        << language.code;
  }
}

// The check finds a term dropped or replaced by its misreading variant, which a reader meets as two different things.
TEST(TranslationTerms, FindAWordThatDriftsFromTheFile) {
  const TextTable english = {{"laws.dogs.gain", "+1 Happiness"}, {"laws.hours.limit", "10 Happiness is needed."}};
  const TermsOf& finnish = *std::ranges::find(kTermsOf, "fi", &TermsOf::code);
  EXPECT_THAT(
      Inconsistencies(finnish, {{"laws.dogs.gain", "+1 tyytyväisyys"}, {"laws.hours.limit", "Tarvitaan 10."}}, english),
      testing::ElementsAre("laws.hours.limit lacks the word for Happiness"));
  EXPECT_THAT(Inconsistencies(finnish, {{"laws.dogs.gain", "+1 Onni (tyytyväisyys)"}}, english),
              testing::ElementsAre("laws.dogs.gain uses a word that misreads"));
  EXPECT_THAT(Inconsistencies(finnish, {{"laws.dogs.gain", "Onnistuu: +1 tyytyväisyys"}}, english), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslationTerms, testing::ValuesIn(kTermsOf),
                         [](const auto& language) { return std::string(language.param.code); });

}  // namespace
}  // namespace dustwell
