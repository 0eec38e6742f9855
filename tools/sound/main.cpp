// Synthesises every sound of the game. After changing a recipe, run `make_sounds assets/sound`.

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>

#include "clips.h"
#include "wav.h"

namespace dustwell::sound {
namespace {

void WriteClips(const std::filesystem::path& folder, const std::vector<Clip>& clips) {
  std::filesystem::create_directories(folder);
  for (const Clip& clip : clips) {
    WriteWav((folder / clip.name).replace_extension(".wav"), clip.samples);
  }
}

}  // namespace
}  // namespace dustwell::sound

int main(int argc, char* argv[]) {
  using namespace dustwell::sound;
  if (argc != 2 || argv[1][0] == '-') {
    std::cerr << "usage: make_sounds DIR\nWrites the game's effects and music into DIR as WAV files.\n";
    return EXIT_FAILURE;
  }
  try {
    WriteClips(argv[1], MakeEffects());
    WriteClips(argv[1], MakeMusic());
  } catch (const std::exception& error) {
    std::cerr << "make_sounds: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
