#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/math.h"

namespace dustwell {

/// One TOML file of designers' values. Keys are dotted paths ("links.store"). A file that can't be parsed and a value
/// that is missing, of the wrong kind or not finite throw `std::runtime_error`, naming the file and the key.
class Settings {
 public:
  explicit Settings(const std::filesystem::path& file);
  ~Settings();

  float Number(std::string_view key) const;
  /// A number above 0.
  float Positive(std::string_view key) const;
  bool Flag(std::string_view key) const;
  std::string Text(std::string_view key) const;
  /// Written `[x, y]`.
  Vec2 Point(std::string_view key) const;
  /// At least one point.
  std::vector<Vec2> Points(std::string_view key) const;
  /// The names of a table's entries.
  std::vector<std::string> Keys(std::string_view table) const;

  /// Stops with the same kind of message, for a value that its reader can't accept.
  [[noreturn]] void Reject(std::string_view key, std::string_view problem) const;

 private:
  struct Document;
  std::unique_ptr<Document> document_;
};

}  // namespace dustwell
