#include "platform/storage/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdlib>

#ifdef __EMSCRIPTEN__
#include "platform/web/browser.h"
#endif

namespace dustwell {
namespace {

namespace fs = std::filesystem;

/// A failed read is tried this often in all, as a device may fail once and then read well.
constexpr int kReadTries = 3;
/// Between the file's name and a number that is the process's and then the write's own.
constexpr std::string_view kDraftMark = ".tmp";

std::error_code LastError() { return {errno, std::generic_category()}; }

std::error_code WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
    if (written >= 0) {
      bytes.remove_prefix(written);
    } else if (errno != EINTR) {
      return LastError();
    }
  }
  return {};
}

/// A file of its own, made for the draft; -1 with `errno` set when none can be.
int CreateDraft(const fs::path& file, fs::path& draft) {
  static std::atomic<unsigned> writes = 0;
  constexpr mode_t kReadWrite = 0666;
  for (;;) {
    draft = file;
    draft += std::string(kDraftMark) + "-" + std::to_string(::getpid()) + "-" + std::to_string(writes++);
    const int descriptor = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kReadWrite);
    if (descriptor >= 0 || errno != EEXIST) return descriptor;
  }
}

/// Succeeds only once the bytes have reached the device.
std::error_code WriteDurably(int descriptor, std::string_view bytes) {
  std::error_code error = WriteAll(descriptor, bytes);
  if (!error && ::fsync(descriptor) != 0) error = LastError();
  if (::close(descriptor) != 0 && !error) error = LastError();
  return error;
}

/// A draft that a write in any process may have left: the name of a file, the mark, and digits and dashes.
bool IsDraft(const std::string& name) {
  const std::size_t mark = name.rfind(kDraftMark);
  if (mark == std::string::npos || mark == 0) return false;
  const std::string_view rest = std::string_view(name).substr(mark + kDraftMark.size());
  return rest.find_first_not_of("-0123456789") == std::string_view::npos;
}

std::error_code ReadAll(int descriptor, std::string& bytes) {
  std::array<char, 1 << 16> buffer{};
  for (;;) {
    const ssize_t got = ::read(descriptor, buffer.data(), buffer.size());
    if (got > 0) {
      bytes.append(buffer.data(), got);
    } else if (got == 0) {
      return {};
    } else if (errno != EINTR) {
      return LastError();
    }
  }
}

#ifndef __EMSCRIPTEN__
fs::path PathFromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  return value ? value : "";
}
#endif

/// In the browser the folder is a copy in memory of what the browser keeps: a change is lost with the page unless it
/// is handed on.
std::error_code Kept(std::error_code error) {
#ifdef __EMSCRIPTEN__
  if (!error) browser::StoreChanges();
#endif
  return error;
}

}  // namespace

fs::path DataFolder::DefaultFor(std::string_view application) {
#ifdef __EMSCRIPTEN__
  static_cast<void>(application);  // The page's storage is the application's alone.
  return browser::DataFolder();
#else
  const fs::path dataHome = PathFromEnvironment("XDG_DATA_HOME");
  if (dataHome.is_absolute()) return dataHome / application;
  return PathFromEnvironment("HOME") / ".local" / "share" / application;
#endif
}

std::error_code DataFolder::Check() const {
  std::error_code error;
  fs::create_directories(root_, error);
  if (error) return error;
  if (!fs::is_directory(root_, error)) return error ? error : std::make_error_code(std::errc::not_a_directory);
  if (::access(root_.c_str(), W_OK | X_OK) != 0) return LastError();
  return {};
}

bool DataFolder::Exists(std::string_view file) const {
  // A file that can't be examined may well be there, and must not be taken for a free name; but in a folder that
  // isn't one, or isn't there, nothing is.
  std::error_code error;
  const fs::file_type type = fs::symlink_status(PathOf(file), error).type();
  if (error == std::errc::not_a_directory || error == std::errc::no_such_file_or_directory) return false;
  return type != fs::file_type::not_found;
}

std::optional<std::string> DataFolder::Read(std::string_view file) const {
  std::error_code ignored;
  return Read(file, ignored);
}

std::optional<std::string> DataFolder::Read(std::string_view file, std::error_code& error) const {
  for (int tries = 1;; ++tries) {
    std::optional<std::string> bytes = ReadFile(PathOf(file), error);
    // Nothing by that name won't come with asking again.
    if (bytes || tries == kReadTries || error == std::errc::no_such_file_or_directory) return bytes;
  }
}

std::error_code DataFolder::Write(std::string_view file, std::string_view bytes) const {
  std::error_code error;
  fs::create_directories(root_, error);
  if (error) return error;

  fs::path draft;
  const int descriptor = CreateDraft(PathOf(file), draft);
  if (descriptor < 0) return LastError();
  error = WriteDurably(descriptor, bytes);
  if (!error) fs::rename(draft, PathOf(file), error);
  if (error) ::unlink(draft.c_str());
  return Kept(error);
}

std::error_code DataFolder::Delete(std::string_view file) const {
  std::error_code error;
  fs::remove(PathOf(file), error);
  // Where there is no folder there is no file.
  if (error == std::errc::not_a_directory) return {};
  return Kept(error);
}

std::error_code DataFolder::MoveAside(std::string_view file, std::string_view prefix) const {
  for (int number = 1;; ++number) {
    fs::path target = PathOf(prefix);
    if (number > 1) target += "." + std::to_string(number);

    std::error_code error;
    if (fs::symlink_status(target, error).type() == fs::file_type::not_found) {
      fs::rename(PathOf(file), target, error);
      return Kept(error);
    }
    if (error) return error;
  }
}

void DataFolder::ClearDrafts() const {
  std::error_code error;
  for (fs::directory_iterator entry(root_, error), end; !error && entry != end; entry.increment(error)) {
    if (IsDraft(entry->path().filename().string())) fs::remove(entry->path(), error);
  }
}

FolderLock::FolderLock(const DataFolder& folder) {
  error_ = folder.Check();
  if (error_) return;
#ifdef __EMSCRIPTEN__
  // The page took the browser's lock on the folder before the game started, if no other tab had it.
  if (!browser::HoldsDataFolder()) {
    error_ = std::make_error_code(std::errc::resource_unavailable_try_again);
    return;
  }
#else
  constexpr mode_t kReadWrite = 0666;
  descriptor_ = ::open(folder.PathOf(kFileName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kReadWrite);
  if (descriptor_ < 0) {
    error_ = LastError();
    return;
  }
  if (::flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
    error_ = errno == EWOULDBLOCK ? std::make_error_code(std::errc::resource_unavailable_try_again) : LastError();
    return;
  }
#endif
  folder.ClearDrafts();
}

FolderLock::~FolderLock() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

std::optional<std::string> ReadFile(const fs::path& path) {
  std::error_code ignored;
  return ReadFile(path, ignored);
}

std::optional<std::string> ReadFile(const fs::path& path, std::error_code& error) {
  error.clear();
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) {
    error = LastError();
    return std::nullopt;
  }
  // Read to the end, not to a size asked for first, which a file replaced in between would not have.
  std::string bytes;
  error = ReadAll(descriptor, bytes);
  ::close(descriptor);
  if (error) return std::nullopt;
  return bytes;
}

}  // namespace dustwell
