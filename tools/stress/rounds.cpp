#include "stress/rounds.h"

#include <algorithm>
#include <fstream>
#include <iostream>

#include "platform/base/log.h"
#include "playtest/temp_folder.h"
#include "stress/starting_colonies.h"

namespace dustwell {
namespace {

constexpr std::string_view kOptions = R"(
  --seed N       of the first round; each further round takes the next (1)
  --inputs N     how many in all (10000)
  --colony NAME  start from a new, full or expedition colony (each in turn)
  --trace        say what each input is
)";

struct Options {
  std::uint64_t seed = 1;
  int inputs = 10'000;
  const StartingColony* colony = nullptr;
  bool trace = false;
};

std::optional<Options> Parse(std::span<char*> arguments) {
  Options options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    const bool hasValue = i + 1 < arguments.size();
    if (argument == "--seed" && hasValue) {
      options.seed = std::stoull(arguments[++i]);
    } else if (argument == "--inputs" && hasValue) {
      options.inputs = std::stoi(arguments[++i]);
    } else if (argument == "--colony" && hasValue) {
      const auto named = std::ranges::find(kStartingColonies, std::string_view(arguments[++i]), &StartingColony::name);
      if (named == kStartingColonies.end()) return std::nullopt;
      options.colony = &*named;
    } else if (argument == "--trace") {
      options.trace = true;
    } else {
      return std::nullopt;
    }
  }
  return options;
}

void PlayRounds(const Options& options, const RoundsDef& def) {
  QuietLog();

  std::uint64_t seed = options.seed;
  for (int left = options.inputs; left > 0; left -= def.inputsPerRound, ++seed) {
    const StartingColony& colony =
        options.colony ? *options.colony : kStartingColonies[seed % kStartingColonies.size()];
    const int inputs = std::min(left, def.inputsPerRound);
    // Before the round, so that even a crash leaves the way to repeat it.
    std::cout << "--seed " << seed << " --colony " << colony.name << " --inputs " << inputs << std::endl;

    const TempFolder folder;
    HastyHost host;
    Driver game({.dataFolder = folder.path(), .seed = seed}, &host);
    colony.start(game);
    def.play({game, ~seed, inputs, options.trace ? &std::cout : nullptr});
  }
  std::cout << options.inputs << " inputs, no fault\n";
}

}  // namespace

bool HastyHost::SaveScreenshot(Engine& /*engine*/, const std::filesystem::path& file) {
  return ++screenshots_ % 2 == 0 && std::ofstream(file).good();
}

void QuietLog() {
  // Refused saves and unset links are to be expected here, by the thousand. A missing text is not.
  SetLogSink([](LogLevel, std::string_view line) {
    if (line.starts_with("Missing text")) throw PlayError(std::string(line));
  });
}

int RunRounds(std::span<char*> commandLine, const RoundsDef& def) {
  try {
    const std::optional<Options> options = Parse(commandLine.subspan(1));
    if (!options) {
      std::cerr << "Usage: " << commandLine[0] << " [OPTION]...\n" << def.purpose << '\n' << kOptions;
      return 2;
    }
    PlayRounds(*options, def);
    return 0;
  } catch (const std::exception& error) {
    std::cerr << commandLine[0] << ": " << error.what() << '\n';
    return 1;
  }
}

}  // namespace dustwell
