#pragma once

#include <filesystem>

#include "synth.h"

namespace dustwell::sound {

/// Writes a 16-bit mono WAV file, replacing any that is there. Throws if it cannot.
void WriteWav(const std::filesystem::path& path, const Signal& signal);

}  // namespace dustwell::sound
