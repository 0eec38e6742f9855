/*
 * Locates the assets folder from the program's own path, not the working directory.
 */
#include "platform/storage/assets.h"

#include <stdexcept>

namespace dustwell {

std::filesystem::path FindAssets() {
#ifdef __EMSCRIPTEN__
  return "/assets";  // Where the page's packed data puts them.
#else
  const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  // For a program in /usr/bin this tries /usr/bin/assets, then /usr/share/dustwell; a folder
  // without `art` is passed over.
  for (const auto& candidate : {folder / "assets", folder.parent_path() / "share/dustwell"}) {
    if (std::filesystem::is_directory(candidate / "art")) return candidate;
  }
  throw std::runtime_error("The game's assets were not found near " + folder.string());
#endif
}

}  // namespace dustwell
