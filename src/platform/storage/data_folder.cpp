#include "platform/storage/data_folder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>

namespace dustwell {
namespace {

namespace fs = std::filesystem;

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

/// Succeeds only once the bytes have reached the device.
std::error_code WriteDurably(const fs::path& path, std::string_view bytes) {
  constexpr mode_t kReadWrite = 0666;
  const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kReadWrite);
  if (descriptor < 0) return LastError();

  std::error_code error = WriteAll(descriptor, bytes);
  if (!error && ::fsync(descriptor) != 0) error = LastError();
  if (::close(descriptor) != 0 && !error) error = LastError();
  return error;
}

fs::path PathFromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  return value ? value : "";
}

}  // namespace

fs::path DataFolder::DefaultFor(std::string_view application) {
  const fs::path dataHome = PathFromEnvironment("XDG_DATA_HOME");
  if (dataHome.is_absolute()) return dataHome / application;
  return PathFromEnvironment("HOME") / ".local" / "share" / application;
}

bool DataFolder::Exists(std::string_view file) const {
  // A file that can't be examined may well be there, and must not be taken for a free name.
  std::error_code ignored;
  return fs::symlink_status(PathOf(file), ignored).type() != fs::file_type::not_found;
}

std::optional<std::string> DataFolder::Read(std::string_view file) const { return ReadFile(PathOf(file)); }

std::error_code DataFolder::Write(std::string_view file, std::string_view bytes) const {
  std::error_code error;
  fs::create_directories(root_, error);
  if (error) return error;

  const fs::path draft = PathOf(file) += ".tmp";
  error = WriteDurably(draft, bytes);
  if (!error) fs::rename(draft, PathOf(file), error);
  if (error) ::unlink(draft.c_str());
  return error;
}

std::error_code DataFolder::Delete(std::string_view file) const {
  std::error_code error;
  fs::remove(PathOf(file), error);
  return error;
}

std::error_code DataFolder::MoveAside(std::string_view file, std::string_view prefix) const {
  for (int number = 1;; ++number) {
    fs::path target = PathOf(prefix);
    if (number > 1) target += "." + std::to_string(number);

    std::error_code error;
    if (fs::symlink_status(target, error).type() == fs::file_type::not_found) {
      fs::rename(PathOf(file), target, error);
      return error;
    }
    if (error) return error;
  }
}

std::optional<std::string> ReadFile(const fs::path& path) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(path, error);
  if (error) return std::nullopt;

  std::ifstream stream(path, std::ios::binary);
  std::string bytes(size, '\0');
  if (!stream.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
  return bytes;
}

}  // namespace dustwell
