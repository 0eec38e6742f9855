#include <iostream>

#include "core/player_data.h"
#include "stress/harnesses.h"
#include "stress/invariants.h"
#include "stress/random_player.h"
#include "stress/rounds.h"
#include "stress/save_mutator.h"

namespace dustwell {
namespace {

/// A scene costs far more than the reader does, so only one input in this many is taken on to a load.
constexpr int kInputsPerLoad = 200;

bool Playable(const std::string& bytes) {
  const std::optional<PlayerData> data = PlayerData::Decode(bytes);
  return data && data->Playable();
}

void Fuzz(const Round& round) {
  Random random(round.seed);
  RandomPlayer player(round.game, round.seed, round.trace);
  const ColonyState colony = round.game.colony();
  const std::string sound = PlayerData(colony).Encode();

  int playable = 0;
  int loaded = 0;
  for (int input = 1; input <= round.inputs; ++input) {
    if (round.trace) *round.trace << input << std::endl;
    const bool loading = input % kInputsPerLoad == 0;
    const bool oddValues = random.Between(1, 10) <= (loading ? 9 : 1);
    const std::string bytes = oddValues ? MutateValues(colony, random) : MutateBytes(sound, random);
    const bool usable = Playable(bytes);
    playable += usable ? 1 : 0;
    if (!loading) continue;

    LoadColony(round.game, bytes);
    if (!usable) continue;
    ++loaded;
    HurryThroughADay(round.game, player);
  }
  std::cout << "  " << playable << " playable, " << loaded << " of them loaded and played\n";
}

constexpr std::string_view kUsage = R"(Usage: fuzz_save [OPTION]...
  or:  fuzz_save --replay HARNESS FILE_OR_FOLDER...
  or:  fuzz_save --make-corpus FOLDER
The second gives each file to a fuzz harness (record, texts or colony), as the regression corpus is run. The third
writes the harnesses' seed inputs.
)";

int Tool(std::span<char*> arguments) {
  const std::string_view command = arguments[0];
  if (command == "--make-corpus" && arguments.size() == 2) {
    MakeSeedCorpus(arguments[1]);
    return 0;
  }
  const Harness* harness = arguments.size() >= 3 ? FindHarness(arguments[1]) : nullptr;
  if (command != "--replay" || !harness) {
    std::cerr << kUsage;
    return 2;
  }
  const std::vector<std::filesystem::path> paths(arguments.begin() + 2, arguments.end());
  std::cout << Replay(*harness, paths) << " inputs, no fault\n";
  return 0;
}

}  // namespace
}  // namespace dustwell

int main(int argc, char** argv) {
  const std::string_view first = argc > 1 ? argv[1] : "";
  if (first == "--replay" || first == "--make-corpus") {
    try {
      return dustwell::Tool({argv + 1, argv + argc});
    } catch (const std::exception& error) {
      std::cerr << "fuzz_save: " << error.what() << '\n';
      return 1;
    }
  }
  return dustwell::RunRounds(argc, argv,
                             {.purpose = "Feeds damaged saves to the reader, and loads some.",
                              .inputsPerRound = 5000,
                              .play = dustwell::Fuzz});
}
