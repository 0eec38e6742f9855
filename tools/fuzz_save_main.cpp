/*
 * Feeds altered saves to the decoder and takes a small share of them on into a running game, where
 * usable ones are also played for a day. Each round draws its inputs from its own seed, so the
 * choices can be repeated. Two leading options bypass the rounds, to replay saved inputs through a
 * harness or to write seed inputs.
 */
#include <iostream>

#include "core/player_data.h"
#include "platform/base/command_line.h"
#include "stress/harnesses.h"
#include "stress/invariants.h"
#include "stress/random_player.h"
#include "stress/rounds.h"
#include "stress/save_mutator.h"

namespace dustwell {
namespace {

/// A scene costs far more than the reader does, so only one input in this many is taken on to a load.
constexpr int kInputsPerLoad = 200;

// Bytes that decode can still describe a colony that cannot be played, so both checks must pass.
bool Playable(const std::string& bytes) {
  const std::optional<PlayerData> data = PlayerData::Decode(bytes);
  return data && data->Playable();
}

void Fuzz(const Round& round) {
  Random random(round.seed);
  RandomPlayer player(round.game, round.seed, round.trace);
  // A copy, so that every input is derived from the starting colony even after loads have replaced
  // the one in the game.
  const ColonyState colony = round.game.colony();
  const std::string sound = PlayerData(colony).Encode();

  int playable = 0;
  int loaded = 0;
  for (int input = 1; input <= round.inputs; ++input) {
    // The flush of endl matters: if an input crashes the process, its number is already in the
    // trace.
    if (round.trace) *round.trace << input << std::endl;
    const bool loading = input % kInputsPerLoad == 0;
    // Altered values make up nine in ten of the inputs to be loaded, but one in ten of the rest,
    // which mostly have their bytes damaged.
    const bool oddValues = random.Between(1, 10) <= (loading ? 9 : 1);
    const std::string bytes = oddValues ? MutateValues(colony, random) : MutateBytes(sound, random);
    const bool usable = Playable(bytes);
    playable += usable ? 1 : 0;
    if (!loading) continue;

    // Unusable bytes are loaded too, so refusing them is exercised in the game; only the day of
    // play is skipped.
    LoadColony(round.game, bytes);
    if (!usable) continue;
    ++loaded;
    HurryThroughADay(round.game, player);
  }
  std::cout << "  " << playable << " playable, " << loaded << " of them loaded and played\n";
}

/// The two jobs beside the rounds: giving saved inputs to a harness, as the regression corpus is run, and writing the
/// harnesses' seed inputs.
int Tool(int argc, char** argv) {
  std::string replay;
  std::string corpus;
  const CommandLine line{
      .operands = "[FILE_OR_FOLDER]...",
      .purpose = "Gives each file to a fuzz harness, or writes the harnesses' seed inputs into a folder.",
      .options = {{"--replay", "HARNESS", "record, texts or colony",
                   [&](std::string_view name) {
                     replay = name;
                     // The replay below dereferences what FindHarness gives for this name, so an
                     // unknown one has to be turned down here.
                     return FindHarness(name) != nullptr;
                   }},
                  {"--make-corpus", "FOLDER", "where the seeds go",
                   [&](std::string_view folder) {
                     corpus = folder;
                     return true;
                   }}},
      .moreOperands = true};
  return RunProgram(argc, argv, line, [&](const std::vector<std::string>& files) {
    // Equal when both are missing or both are given, so exactly one job gets through.
    if (replay.empty() == corpus.empty()) throw Misuse("takes one of --replay and --make-corpus");
    if (!corpus.empty()) {
      if (!files.empty()) throw Misuse("--make-corpus takes no files");
      MakeSeedCorpus(corpus);
      return 0;
    }
    if (files.empty()) throw Misuse("--replay wants a FILE_OR_FOLDER");
    std::cout << Replay(*FindHarness(replay), std::vector<std::filesystem::path>(files.begin(), files.end()))
              << " inputs, no fault\n";
    return 0;
  });
}

}  // namespace
}  // namespace dustwell

int main(int argc, char** argv) {
  // Only the first argument selects a tool; anything else goes to the rounds' own command line.
  const std::string_view first = argc > 1 ? argv[1] : "";
  if (first == "--replay" || first == "--make-corpus") return dustwell::Tool(argc, argv);
  return dustwell::RunRounds(
      argc, argv,
      {.purpose = "Feeds damaged saves to the reader, and loads some. Also:\n"
                  "  fuzz_save --replay HARNESS FILE_OR_FOLDER...  gives saved inputs to a harness\n"
                  "  fuzz_save --make-corpus FOLDER                writes the harnesses' seeds",
       .inputsPerRound = 5000,
       .play = dustwell::Fuzz});
}
