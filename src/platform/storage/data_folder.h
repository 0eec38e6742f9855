#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace dustwell {

/// The folder that the game may write to. Files are named without a folder ("qx.plm").
class DataFolder {
 public:
  /// The folder is created by the first write.
  explicit DataFolder(std::filesystem::path root) : root_(std::move(root)) {}

  /// The device's usual place for the application's data.
  static std::filesystem::path DefaultFor(std::string_view application);

  std::filesystem::path PathOf(std::string_view file) const { return root_ / file; }
  bool Exists(std::string_view file) const;
  /// The whole file, or nothing when it can't be read.
  std::optional<std::string> Read(std::string_view file) const;
  /// Replaces the file in one move: after a failure or a crash it holds all of its old bytes or all of the new.
  [[nodiscard]] std::error_code Write(std::string_view file, std::string_view bytes) const;
  /// A file that is not there counts as deleted.
  [[nodiscard]] std::error_code Delete(std::string_view file) const;
  /// Renames the file to an unused name that begins with `prefix`.
  [[nodiscard]] std::error_code MoveAside(std::string_view file, std::string_view prefix) const;

 private:
  std::filesystem::path root_;
};

/// The whole of any file, or nothing when it can't be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

}  // namespace dustwell
