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

  const std::filesystem::path& root() const { return root_; }
  std::filesystem::path PathOf(std::string_view file) const { return root_ / file; }
  /// Why files can't be kept in the folder, if they can't: it is not a folder, or can't be made or written to.
  std::error_code Check() const;
  /// Anything by that name, even a file that can't be read; nothing when the folder itself is not there to look in.
  bool Exists(std::string_view file) const;
  /// The whole file, or nothing when it can't be read.
  std::optional<std::string> Read(std::string_view file) const;
  /// The same, but a failed read is tried again before it counts, and its reason is kept in `error`.
  std::optional<std::string> Read(std::string_view file, std::error_code& error) const;
  /// Replaces the file in one move: after a failure or a crash it holds all of its old bytes or all of the new. The
  /// bytes go by way of a draft that no other write shares, in this process or another.
  [[nodiscard]] std::error_code Write(std::string_view file, std::string_view bytes) const;
  /// A file that is not there counts as deleted.
  [[nodiscard]] std::error_code Delete(std::string_view file) const;
  /// Renames the file to an unused name that begins with `prefix`.
  [[nodiscard]] std::error_code MoveAside(std::string_view file, std::string_view prefix) const;
  /// Removes the drafts that writes cut short by a crash or a kill left behind. Only the holder of the folder's lock
  /// may, since another process's drafts look the same.
  void ClearDrafts() const;

 private:
  std::filesystem::path root_;
};

/// The folder for one process alone: another that asks while it is held is refused. The system lets it go when the
/// process ends, however it ends.
class FolderLock {
 public:
  /// Makes the folder if need be. Once the lock is held, drafts left behind by an earlier process are cleared away.
  explicit FolderLock(const DataFolder& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  /// Why the lock is not held: `std::errc::resource_unavailable_try_again` while another process holds it.
  const std::error_code& error() const { return error_; }

  static constexpr std::string_view kFileName = ".lock";

 private:
  int descriptor_ = -1;
  std::error_code error_;
};

/// The whole of any file, or nothing when it can't be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);
/// The same, with the reason kept in `error` when it can't.
std::optional<std::string> ReadFile(const std::filesystem::path& path, std::error_code& error);

}  // namespace dustwell
