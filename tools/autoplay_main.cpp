/*
 * Plays one colony from a seed and turns the outcome into a printed line and an exit status, 0 for
 * the ending and 1 for giving up. The command line's options are bound to the engine definition
 * and the diary flag, which the program body then reads.
 */
#include <fmt/core.h>

#include "core/resources.h"
#include "platform/base/command_line.h"
#include "player/player.h"
#include "playtest/temp_folder.h"

namespace dustwell {
namespace {

void WriteDiary(const ColonyState& colony) {
  fmt::print("day {:3}: {:2} colonists, happiness {:3.0f}", DayOf(colony), colony.nrOameni, colony.Rfericire);
  for (const ResourceInfo& info : kResources) fmt::print(", {} {:3.0f}", info.slug, colony.*info.stock);
  fmt::print("\n");
}

}  // namespace
}  // namespace dustwell

int main(int argc, char** argv) {
  using namespace dustwell;
  EngineDef def;
  bool diary = false;
  const CommandLine line{.purpose =
                             "Plays a new colony of Dustwell to the ending, by taps alone and without a window, and "
                             "reports the days taken.",
                         .options = {Whole("--seed", "seed the game's chance (1)", def.seed),
                                     Flag("--diary", "print the colony's figures each morning", diary)}};
  return RunProgram(argc, argv, line, [&](const auto&) {
    // Declared before the driver, so that the folder outlives the game that keeps its data there.
    const TempFolder temporary;
    def.dataFolder = temporary.path();
    Driver driver(def);
    // Without --diary the callback is null and only the closing line is printed.
    const GameResult result = PlayToTheEnding(driver, diary ? WriteDiary : nullptr);
    fmt::print("Seed {}: {} on day {}, with {} colonists.\n", def.seed, result.won ? "reached the ending" : "gave up",
               result.days, result.colony.nrOameni);
    return result.won ? 0 : 1;
  });
}
