#pragma once

#include <filesystem>
#include <optional>

namespace dustwell {

class Canvas;

/// Writes a PNG of the world with `overlay` on it and no other interface, in place of the last one, into the data
/// folder. Gives the file, or nothing when it can't be written.
std::optional<std::filesystem::path> CaptureScreen(const Canvas& overlay);

}  // namespace dustwell
