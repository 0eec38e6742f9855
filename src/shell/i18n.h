#pragma once

#include <filesystem>

#include "platform/base/string_map.h"
#include "platform/ui/widgets.h"

namespace dustwell {

using TextTable = StringMap<std::string>;

/// The value by which a language file marks a key as not yet translated. The key is left out of its table, so that
/// the English text shows; a release must have none.
inline constexpr std::string_view kUntranslated = "@untranslated";

/// Reads `key=value` lines. Nothing is trimmed, "\n" in a value is a line break, and the first of a repeated key holds.
/// A key marked `kUntranslated` is left out.
TextTable ParseTextTable(std::string_view resource);

/// The interface's texts in the player's language. There is one table for the whole run of the game: it is loaded at
/// its first use, and again only when a language is chosen.
class I18n {
 public:
  I18n() = delete;

  /// Starts a run of the game, with no table loaded. The engine must outlive every use of the table.
  static void Begin(Engine& engine, std::filesystem::path resources);

  /// Loads the table of the stored language, or of the device's when none is stored.
  static void LoadLanguage();
  static const TextTable& Fields();
  /// The code that the table was loaded for, whether or not there are texts in that language.
  static const std::string& ActiveCode();

  /// The device's language, whatever the stored choice: "de", or in upper case "DE".
  static std::string GetLanguage();
  static std::string Get2LetterISOCodeFromSystemLanguage();

  /// The English text of a key, which the screens are designed with.
  static std::string Designed(std::string_view key);
  /// The text of a key in the player's language, or as designed when the table lacks it.
  static std::string Text(std::string_view key);
  /// Puts that text on a label, or makes it the pattern of a label with figures. In the scripts that small letters
  /// make unreadable, a long text may not shrink.
  static void Write(Label& label, std::string_view key);
  /// The text of a key with a figure in the general form at its place "{}", written as the language writes numbers.
  static std::string WithFigure(std::string_view key, std::string_view figure);
};

/// Fills a label with its text on the first frame.
class I18nTextTranslator final : public Component {
 public:
  I18nTextTranslator(Label& label, std::string_view key) : TextId(key), label_(label) {}

  /// The key of the text; "ISOCode" shows the device's language code.
  const std::string TextId;

  void Start() override;

 private:
  Label& label_;
};

}  // namespace dustwell
