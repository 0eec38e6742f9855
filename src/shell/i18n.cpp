/*
 * Turns text keys into the player's language, falling back key by key to the English table and
 * then to the key itself. One `Run` holds the state that the functions share. `Begin` must come
 * first, for it sets the engine and the resource folder and reads the English table; the first
 * lookup through `Loaded` then reads the language's own. To change language, the new code has to
 * be saved before `LoadLanguage` is called again, since that reads it back from the file.
 */
#include "shell/i18n.h"

#include <algorithm>
#include <cctype>
#include <unordered_set>

#include "platform/base/log.h"
#include "platform/engine/engine.h"
#include "shell/language_file.h"
#include "shell/languages.h"
#include "shell/main_menu.h"

namespace dustwell {
namespace {

constexpr std::string_view kDenseScripts[] = {"zh", "ja", "ar", "urdu"};
constexpr std::size_t kLongText = 50;  // 16-bit units
constexpr float kLongTextSize = 16;

struct Run {
  Engine* engine = nullptr;
  std::filesystem::path resources;
  TextTable designed;
  TextTable fields;
  bool loaded = false;
  std::string storedCode;  // "" while the player has made no choice
  std::string activeCode;
  /// Keys whose trouble has been logged: a text is asked for on every frame, and one line a key says it all.
  std::unordered_set<std::string> reported;
};

Run& Current() {
  static Run run;
  return run;
}

/// True the first time that a key has had trouble.
bool FirstTrouble(std::string_view key) { return Current().reported.emplace(key).second; }

const Run& Loaded() {
  if (!Current().loaded) I18n::LoadLanguage();
  return Current();
}

/// The code comes from a file that anyone can edit, so anything but a plain name is not looked for.
std::optional<std::string> ReadResource(const std::string& code) {
  // `unsigned char`, because `isalpha` is undefined for the negative values that a plain `char`
  // may hold.
  const bool plain = std::all_of(code.begin(), code.end(), [](unsigned char c) { return std::isalpha(c); });
  return plain ? ReadFile(Current().resources / (code + ".txt")) : std::nullopt;
}

std::string WithLineBreaks(std::string_view value) {
  std::string text(value);
  for (auto at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at)) text.replace(at, 2, "\n");
  return text;
}

std::size_t Utf16Length(std::string_view utf8) {
  std::size_t units = 0;
  // A lead byte from 0xf0 up stands for a surrogate pair and counts 2, a continuation byte 0, any
  // other byte 1. So "é" (c3 a9) gives 1 + 0 = 1, and an emoji of four bytes gives 2.
  for (const unsigned char byte : utf8) units += byte >= 0xf0 ? 2 : (byte & 0xc0) != 0x80;
  return units;
}

}  // namespace

TextTable ParseTextTable(std::string_view resource) {
  TextTable table;
  while (!resource.empty()) {
    const std::size_t end = resource.find('\n');
    const bool last = end == std::string_view::npos;
    std::string_view line = resource.substr(0, end);
    resource.remove_prefix(last ? resource.size() : end + 1);
    // A carriage return belongs to the line ending only before a line feed; at the very end of the
    // text it stays in the value.
    if (!last && line.ends_with('\r')) line.remove_suffix(1);

    // The first "=" splits the line, so "a=b=c" gives the key "a" and the value "b=c".
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos || line.starts_with('#')) continue;
    if (line.substr(equals + 1) == kUntranslated) continue;
    table.emplace(line.substr(0, equals), WithLineBreaks(line.substr(equals + 1)));
  }
  return table;
}

void I18n::Begin(Engine& engine, std::filesystem::path resources) {
  // Assigning a whole `Run` also clears `loaded` and `reported`, so the next lookup loads the
  // language anew.
  Current() = {.engine = &engine, .resources = std::move(resources)};
  Current().designed = ParseTextTable(ReadResource("en").value_or(""));
}

void I18n::LoadLanguage() {
  Run& run = Current();
  const DataFolder& folder = run.engine->dataFolder();
  // Set whatever comes of the load, so that a missing file isn't looked for again at each lookup.
  run.loaded = true;
  // A missing file is no error here, but `LoadPlayer` would log one, hence the test before it. A
  // damaged file counts as no choice.
  run.storedCode =
      SaveLimbaSystem::Exists(folder) ? SaveLimbaSystem::LoadPlayer(folder).value_or(LimbaData{}).limba : "";
  run.activeCode = run.storedCode;
  if (run.activeCode.empty()) {
    run.activeCode = GetLanguage();
    // The menu finds its flag by this code, and an empty one matches no language. `storedCode`
    // stays empty.
    if (MENIU::instance) MENIU::instance->limba = run.activeCode;
  }
  run.engine->typesetter.SetLanguage(run.activeCode);

  std::optional<std::string> resource = ReadResource(run.activeCode);
  if (!resource) resource = ReadResource("en");
  if (!resource) LogError("File not found for I18n: Assets/Resources/I18n/" + run.activeCode + ".txt");
  run.fields = ParseTextTable(resource.value_or(""));
}

const TextTable& I18n::Fields() { return Loaded().fields; }
const std::string& I18n::ActiveCode() { return Loaded().activeCode; }

std::string I18n::GetLanguage() { return std::string(CodeOfDeviceLanguage(Current().engine->host().Language())); }

std::string I18n::Get2LetterISOCodeFromSystemLanguage() {
  std::string code = GetLanguage();
  for (char& letter : code) letter = static_cast<char>(std::toupper(letter));
  return code;
}

std::string I18n::Designed(std::string_view key) {
  const TextTable& designed = Current().designed;
  if (const auto entry = designed.find(key); entry != designed.end()) return entry->second;
  if (FirstTrouble(key)) LogError(std::string("Missing text: ").append(key));
  return std::string(key);
}

std::string I18n::Text(std::string_view key) {
  const auto entry = Fields().find(key);
  return entry != Fields().end() ? entry->second : Designed(key);
}

void I18n::Write(Label& label, std::string_view key) {
  if (std::count(std::begin(kDenseScripts), std::end(kDenseScripts), Loaded().storedCode) > 0) {
    // Measured on the English text, not the translation: 50 units may still shrink to fit, 51 are
    // set at size 16.
    label.bestFit = Utf16Length(Designed(key)) <= kLongText;
    if (!label.bestFit) label.fontSize = kLongTextSize;
  }
  (label.figures ? label.pattern : label.text) = Text(key);
}

std::string I18n::WithFigure(std::string_view key, std::string_view figure) {
  return FillPattern(Text(key), WriteFigures(figure, Current().engine->typesetter.Numbers()));
}

void I18nTextTranslator::Start() {
  if (TextId == "ISOCode") {
    label_.text = I18n::GetLanguage();
  } else {
    I18n::Write(label_, TextId);
  }
}

}  // namespace dustwell
