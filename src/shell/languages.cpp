/*
 * Finds the menu's languages by code and turns a device's ISO code into the game's own. The device
 * list is wider than the menu's, so a code such as "el" can come back that `FindLanguage` answers
 * with null.
 */
#include "shell/languages.h"

#include <utility>

namespace dustwell {
namespace {

constexpr std::string_view kDeviceCodes[] = {"af", "ar", "eu", "by", "bg", "ca", "zh", "cs", "da", "nl",
                                             "en", "et", "fo", "fi", "fr", "de", "el", "iw", "hu", "is",
                                             "in", "it", "ja", "ko", "lv", "lt", "no", "pl", "pt", "ro",
                                             "ru", "sh", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi"};

/// Where the game's code is not the ISO one.
constexpr std::pair<std::string_view, std::string_view> kRenamed[] = {
    {"be", "by"}, {"he", "iw"}, {"id", "in"}, {"nb", "no"}, {"nn", "no"}, {"sr", "sh"}, {"hr", "sh"}, {"bs", "sh"}};

}  // namespace

const Language* FindLanguage(std::string_view code) {
  for (const Language& language : kLanguages) {
    if (language.code == code) return &language;
  }
  return nullptr;
}

std::string FlagOf(const Language& language) { return std::string("flags/").append(language.code); }

std::string_view CodeOfDeviceLanguage(std::string_view iso) {
  // Renamed codes go first: "he" is not among `kDeviceCodes` and would end as "en". A device that
  // reports "iw" itself is matched by the second loop.
  for (const auto& [standard, ours] : kRenamed) {
    if (standard == iso) return ours;
  }
  for (const std::string_view code : kDeviceCodes) {
    if (code == iso) return code;
  }
  return "en";
}

}  // namespace dustwell
