/*
 * Splits a long stress run into rounds, each with a fresh game, data folder and host, until the
 * inputs are used up. A round's seed settles the game's chance, the player's and, unless one was
 * named, the starting colony. A fault leaves the loop as an exception, so the last round printed
 * is the one to repeat.
 */
#include "stress/rounds.h"

#include <algorithm>
#include <fstream>
#include <iostream>

#include "platform/base/command_line.h"
#include "platform/base/log.h"
#include "playtest/temp_folder.h"
#include "stress/starting_colonies.h"

namespace dustwell {
namespace {

struct Options {
  std::uint64_t seed = 1;
  int inputs = 10'000;
  // Null lets each round's seed choose.
  const StartingColony* colony = nullptr;
  bool trace = false;
};

void PlayRounds(const Options& options, const RoundsDef& def) {
  QuietLog();

  std::uint64_t seed = options.seed;
  for (int left = options.inputs; left > 0; left -= def.inputsPerRound, ++seed) {
    // The seed chooses, not a count of rounds: seed 4 with three colonies gives index 1, also when
    // that round is repeated alone.
    const StartingColony& colony =
        options.colony ? *options.colony : kStartingColonies[seed % kStartingColonies.size()];
    const int inputs = std::min(left, def.inputsPerRound);
    // Before the round, so that even a crash leaves the way to repeat it.
    std::cout << "--seed " << seed << " --colony " << colony.name << " --inputs " << inputs << std::endl;

    // Declared before the game, as is the host, so that both outlive it.
    const TempFolder folder;
    HastyHost host;
    Driver game({.dataFolder = folder.path(), .seed = seed}, &host);
    colony.start(game);
    // `~seed` starts the player on another seed than the game's.
    def.play({game, ~seed, inputs, options.trace ? &std::cout : nullptr});
  }
  std::cout << options.inputs << " inputs, no fault\n";
}

}  // namespace

// The count goes up first, so the first call fails and the second leaves an empty file.
bool HastyHost::SaveScreenshot(Engine& /*engine*/, const std::filesystem::path& file) {
  return ++screenshots_ % 2 == 0 && std::ofstream(file).good();
}

void QuietLog() {
  // Refused saves and unset links are to be expected here, by the thousand. A missing text is not.
  SetLogSink([](LogLevel, std::string_view line) {
    if (line.starts_with("Missing text")) throw PlayError(std::string(line));
  });
}

int RunRounds(int argc, char** argv, const RoundsDef& def) {
  Options options;
  const CommandLine line{
      .purpose = def.purpose,
      .options = {Whole("--seed", "of the first round; each further round takes the next (1)", options.seed),
                  Whole("--inputs", "how many in all (10000)", options.inputs),
                  {"--colony", "NAME", "start from a new, full or expedition colony (each in turn)",
                   [&](std::string_view name) {
                     const auto named = std::ranges::find(kStartingColonies, name, &StartingColony::name);
                     options.colony = named == kStartingColonies.end() ? nullptr : &*named;
                     return options.colony != nullptr;
                   }},
                  Flag("--trace", "say what each input is", options.trace)}};
  return RunProgram(argc, argv, line, [&](const auto&) {
    PlayRounds(options, def);
    return 0;
  });
}

}  // namespace dustwell
