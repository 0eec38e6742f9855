// Synthesises every sound of the game. After changing a recipe, run `make_sounds assets/sound`.

#include <cstdlib>
#include <filesystem>

#include "clips.h"
#include "platform/base/command_line.h"
#include "wav.h"

namespace dustwell::sound {
namespace {

// Renders the effects, then the music, and writes each clip to its own WAV file in the one folder
// given on the command line, making that folder and its parents where they are missing.
void WriteClips(const std::filesystem::path& folder, const std::vector<Clip>& clips) {
  std::filesystem::create_directories(folder);
  for (const Clip& clip : clips) {
    WriteWav((folder / clip.name).replace_extension(".wav"), clip.samples);
  }
}

}  // namespace
}  // namespace dustwell::sound

int main(int argc, char** argv) {
  using namespace dustwell;
  const CommandLine line{
      .operands = "DIR", .purpose = "Writes the game's effects and music into DIR as WAV files.", .operandCount = 1};
  return RunProgram(argc, argv, line, [](const std::vector<std::string>& operands) {
    // The effects are on disk before the music is synthesised, so a failure there leaves them
    // written.
    sound::WriteClips(operands[0], sound::MakeEffects());
    sound::WriteClips(operands[0], sound::MakeMusic());
    return EXIT_SUCCESS;
  });
}
