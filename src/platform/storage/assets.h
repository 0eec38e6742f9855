#pragma once

#include <filesystem>

namespace dustwell {

/// The folder of shipped assets, found from where the running program lies: beside it in a build folder, or under
/// ../share/dustwell once installed. Throws `std::runtime_error` when it is in neither.
std::filesystem::path FindAssets();

}  // namespace dustwell
