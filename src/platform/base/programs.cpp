/*
 * Tries the folders of a ':'-separated list in order and returns the first path that is a regular
 * file with an execute bit.
 */
#include "platform/base/programs.h"

namespace dustwell {

std::optional<std::filesystem::path> FindProgram(std::string_view name, std::string_view searchPath) {
  while (!searchPath.empty()) {
    // After the last ':', `find` gives `npos`, which `min` cuts to the rest of the text.
    const std::size_t end = std::min(searchPath.find(':'), searchPath.size());
    const std::string_view folder = searchPath.substr(0, end);
    searchPath.remove_prefix(std::min(end + 1, searchPath.size()));
    if (folder.empty()) continue;  // The current folder, which a link opener must not come from.

    const std::filesystem::path candidate = std::filesystem::path(folder) / name;
    std::error_code error;
    // Given `error`, a missing file doesn't throw but fails the test below, and the search goes
    // on.
    const std::filesystem::file_status status = std::filesystem::status(candidate, error);
    using enum std::filesystem::perms;
    if (std::filesystem::is_regular_file(status) &&
        (status.permissions() & (owner_exec | group_exec | others_exec)) != none) {
      return candidate;
    }
  }
  return std::nullopt;
}

}  // namespace dustwell
