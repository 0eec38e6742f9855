#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

namespace dustwell {

/// Why a read turned a file down before reading it. Asking again changes nothing.
enum class ReadRefusal {
  NotAFile = 1,  ///< A folder, a device, a pipe or a socket, which may give nothing, or never end.
  TooLarge,      ///< Larger than anything that was written there.
};
std::error_code make_error_code(ReadRefusal refusal);
/// Whether the error is one of those.
bool IsRefusal(const std::error_code& error);

/// The folder that the game may write to. Files are named without a folder ("qx.plm").
class DataFolder {
 public:
  /// No file that the game keeps is larger; a save is far smaller.
  static constexpr std::size_t kLargestFile = std::size_t{1} << 20;

  /// The folder is created by the first write. A relative path is taken from the working folder of the moment, and
  /// the folder is named in full from then on. With a reason to be `shut`, nothing is written to it, and every write,
  /// deletion or move gives that reason.
  explicit DataFolder(const std::filesystem::path& root, std::error_code shut = {});

  /// The device's usual place for the application's data.
  static std::filesystem::path DefaultFor(std::string_view application);

  const std::filesystem::path& root() const { return root_; }
  std::filesystem::path PathOf(std::string_view file) const { return root_ / file; }
  /// Why files can't be kept in the folder, if they can't: it is shut, is not a folder, or can't be made or written
  /// to.
  std::error_code Check() const;
  /// Anything by that name, even a file that can't be read; nothing when the folder itself is not there to look in.
  bool Exists(std::string_view file) const;
  /// The whole file, or nothing when it can't be read. Only a plain file of at most `largest` bytes is read.
  std::optional<std::string> Read(std::string_view file, std::size_t largest = kLargestFile) const;
  /// The same, but a failed read is tried again before it counts, and its reason is kept in `error`.
  std::optional<std::string> Read(std::string_view file, std::size_t largest, std::error_code& error) const;
  /// Replaces the file in one move: after a failure or a crash it holds all of its old bytes or all of the new. The
  /// bytes go by way of a draft that no other write shares, in this process or another.
  [[nodiscard]] std::error_code Write(std::string_view file, std::string_view bytes) const;
  /// A file that is not there counts as deleted.
  [[nodiscard]] std::error_code Delete(std::string_view file) const;
  /// Renames the file to an unused name that begins with `prefix`.
  [[nodiscard]] std::error_code MoveAside(std::string_view file, std::string_view prefix) const;
  /// Removes the drafts of `files` that writes cut short by a crash or a kill left behind, and nothing else. Only the
  /// holder of the folder's lock may, since another process's drafts look the same.
  void ClearDrafts(std::span<const std::string_view> files) const;

 private:
  std::filesystem::path root_;
  std::error_code shut_;
};

/// The folder for one process alone: another that asks while it is held is refused. The system lets it go when the
/// process ends, however it ends.
class FolderLock {
 public:
  /// Makes the folder if need be. Once the lock is held, the drafts of `files` that an earlier process left behind
  /// are cleared away.
  FolderLock(const DataFolder& folder, std::span<const std::string_view> files);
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

/// The whole of a plain file, or nothing when it can't be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);
/// The same, with the reason kept in `error` when it can't, and nothing when the file is larger than `largest`. What
/// the file is and how large it is are asked of the file opened, not of its name, which may change hands in between.
std::optional<std::string> ReadFile(const std::filesystem::path& path, std::size_t largest, std::error_code& error);

}  // namespace dustwell

template <>
struct std::is_error_code_enum<dustwell::ReadRefusal> : std::true_type {};
