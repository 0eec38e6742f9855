#pragma once

#include <array>
#include <string>
#include <string_view>

namespace dustwell {

/// A language that the main menu offers. Its texts are assets/I18n/<code>.txt and its flag is flags/<code>.
struct Language {
  std::string_view code;
  std::string_view operation;  ///< The name of its button's operation.
  std::string_view ownName;
};

inline constexpr std::array<Language, 24> kLanguages{{
    {"en", "LimbaUS", "English"},    {"es", "LimbaES", "Español"},   {"fr", "LimbaFR", "Français"},
    {"ru", "LimbaRU", "Русский"},    {"zh", "LimbaZH", "中文"},      {"pt", "LimbaPT", "Português"},
    {"it", "LimbaIT", "Italiano"},   {"ro", "LimbaRO", "Română"},    {"da", "LimbaDA", "Dansk"},
    {"ja", "LimbaJA", "日本語"},     {"af", "LimbaAF", "Afrikaans"}, {"ar", "LimbaAR", "العربية"},
    {"pl", "LimbaPL", "Polski"},     {"de", "LimbaDE", "Deutsch"},   {"urdu", "LimbaUrdu", "اردو"},
    {"fi", "LimbaFI", "Suomi"},      {"hu", "LimbaHU", "Magyar"},    {"in", "LimbaID", "Bahasa Indonesia"},
    {"no", "LimbaNO", "Norsk"},      {"sv", "LimbaSV", "Svenska"},   {"cs", "LimbaCZ", "Čeština"},
    {"nl", "LimbaNL", "Nederlands"}, {"tr", "LimbaTR", "Türkçe"},    {"sk", "LimbaSK", "Slovenčina"},
}};

/// Null for a code that has no button.
const Language* FindLanguage(std::string_view code);

std::string FlagOf(const Language& language);

/// The game's code, in lower case, for the ISO 639 code of a device's language; "en" for one it does not know.
std::string_view CodeOfDeviceLanguage(std::string_view iso);

}  // namespace dustwell
