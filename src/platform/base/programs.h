#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace dustwell {

/// Where a program would be found when run by its bare name: the first of the folders of `searchPath` (parted by
/// ':', as in PATH) that holds an executable file of that name. Nothing when none does.
std::optional<std::filesystem::path> FindProgram(std::string_view name, std::string_view searchPath);

}  // namespace dustwell
