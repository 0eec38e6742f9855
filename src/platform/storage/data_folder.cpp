#include "platform/storage/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <limits>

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

/// Takes a number off the front of `text`; false when there is none.
bool TakeNumber(std::string_view& text) {
  const std::size_t digits = std::min(text.find_first_not_of("0123456789"), text.size());
  text.remove_prefix(digits);
  return digits > 0;
}

/// A draft of `file`, as `CreateDraft` names them: the file's name, the mark, a dash, the process, a dash and the
/// write. Older versions of the game wrote the file's name and the mark alone.
bool IsDraftOf(std::string_view name, std::string_view file) {
  if (!name.starts_with(file)) return false;
  name.remove_prefix(file.size());
  if (!name.starts_with(kDraftMark)) return false;
  name.remove_prefix(kDraftMark.size());
  if (name.empty()) return true;
  constexpr int kNumbers = 2;  // The process's and the write's.
  for (int number = 0; number < kNumbers; ++number) {
    if (!name.starts_with('-')) return false;
    name.remove_prefix(1);
    if (!TakeNumber(name)) return false;
  }
  return name.empty();
}

class RefusalCategory : public std::error_category {
 public:
  const char* name() const noexcept override { return "refused read"; }
  std::string message(int condition) const override {
    switch (static_cast<ReadRefusal>(condition)) {
      case ReadRefusal::NotAFile:
        return "not a plain file";
      case ReadRefusal::TooLarge:
        return "larger than any file that is kept there";
    }
    return "refused";
  }
};

const RefusalCategory kRefusals;

/// To the end of the file, and no further than one byte past `largest`.
std::error_code ReadAll(int descriptor, std::size_t largest, std::string& bytes) {
  std::array<char, 1 << 16> buffer{};
  for (;;) {
    const ssize_t got = ::read(descriptor, buffer.data(), buffer.size());
    if (got > 0) {
      bytes.append(buffer.data(), got);
      // A file that grows while it is read is not let grow the memory with it.
      if (bytes.size() > largest) return ReadRefusal::TooLarge;
    } else if (got == 0) {
      return {};
    } else if (errno != EINTR) {
      return LastError();
    }
  }
}

/// Whether the open file may be read whole: a plain file of at most `largest` bytes.
std::error_code CheckReadable(int descriptor, std::size_t largest) {
  struct stat status {};
  if (::fstat(descriptor, &status) != 0) return LastError();
  if (!S_ISREG(status.st_mode)) return ReadRefusal::NotAFile;
  if (static_cast<std::uintmax_t>(status.st_size) > largest) return ReadRefusal::TooLarge;
  return {};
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

std::error_code make_error_code(ReadRefusal refusal) { return {static_cast<int>(refusal), kRefusals}; }

bool IsRefusal(const std::error_code& error) { return error.category() == kRefusals; }

DataFolder::DataFolder(const fs::path& root, std::error_code shut) : shut_(shut) {
  std::error_code error;
  root_ = fs::absolute(root, error);
  if (error) root_ = root;
}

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
  if (shut_) return shut_;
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

std::optional<std::string> DataFolder::Read(std::string_view file, std::size_t largest) const {
  std::error_code ignored;
  return Read(file, largest, ignored);
}

std::optional<std::string> DataFolder::Read(std::string_view file, std::size_t largest, std::error_code& error) const {
  for (int tries = 1;; ++tries) {
    std::optional<std::string> bytes = ReadFile(PathOf(file), largest, error);
    // Nothing by that name, or what isn't a file to read, won't come with asking again.
    if (bytes || tries == kReadTries || error == std::errc::no_such_file_or_directory || IsRefusal(error)) return bytes;
  }
}

std::error_code DataFolder::Write(std::string_view file, std::string_view bytes) const {
  if (shut_) return shut_;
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
  std::error_code error = shut_;
  if (!error) fs::remove(PathOf(file), error);
  // A file that is not there is as good as deleted, whatever the folder says: one that isn't a folder, or one on a
  // device that can't be written to, refuses even that.
  if (error && !Exists(file)) return {};
  return Kept(error);
}

std::error_code DataFolder::MoveAside(std::string_view file, std::string_view prefix) const {
  if (shut_) return shut_;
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

void DataFolder::ClearDrafts(std::span<const std::string_view> files) const {
  std::error_code error;
  for (fs::directory_iterator entry(root_, error), end; !error && entry != end; entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    if (std::any_of(files.begin(), files.end(), [&](std::string_view file) { return IsDraftOf(name, file); })) {
      fs::remove(entry->path(), error);
    }
  }
}

FolderLock::FolderLock(const DataFolder& folder, std::span<const std::string_view> files) {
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
  folder.ClearDrafts(files);
}

FolderLock::~FolderLock() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

std::optional<std::string> ReadFile(const fs::path& path) {
  std::error_code ignored;
  return ReadFile(path, std::numeric_limits<std::size_t>::max(), ignored);
}

std::optional<std::string> ReadFile(const fs::path& path, std::size_t largest, std::error_code& error) {
  error.clear();
  // Without waiting, or a pipe by that name would hold the open until something wrote to it.
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (descriptor < 0) {
    error = LastError();
    return std::nullopt;
  }
  // Read to the end, not to the size found, which a file that changes in between would not have.
  std::string bytes;
  error = CheckReadable(descriptor, largest);
  if (!error) error = ReadAll(descriptor, largest, bytes);
  ::close(descriptor);
  if (error) return std::nullopt;
  return bytes;
}

}  // namespace dustwell
