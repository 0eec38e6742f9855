#include <fmt/core.h>

#include <iostream>
#include <span>

#include "core/resources.h"
#include "player/player.h"
#include "playtest/temp_folder.h"

namespace dustwell {
namespace {

constexpr std::string_view kUsage = R"(Usage: autoplay [OPTION]...
Plays a new colony of Dustwell to the ending, by taps alone and without a window, and reports the days taken.

  --seed N   seed the game's chance (1)
  --diary    print the colony's figures each morning
)";

void WriteDiary(const ColonyState& colony) {
  fmt::print("day {:3}: {:2} colonists, happiness {:3.0f}", DayOf(colony), colony.nrOameni, colony.Rfericire);
  for (const ResourceInfo& info : kResources) fmt::print(", {} {:3.0f}", info.slug, colony.*info.stock);
  fmt::print("\n");
}

int Run(std::span<char*> arguments) {
  const TempFolder temporary;
  EngineDef def{.dataFolder = temporary.path()};
  bool diary = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (argument == "--seed" && i + 1 < arguments.size()) {
      def.seed = std::stoull(arguments[++i]);
    } else if (argument == "--diary") {
      diary = true;
    } else {
      std::cerr << kUsage;
      return 2;
    }
  }

  Driver driver(def);
  const GameResult result = PlayToTheEnding(driver, diary ? WriteDiary : nullptr);
  fmt::print("Seed {}: {} on day {}, with {} colonists.\n", def.seed, result.won ? "reached the ending" : "gave up",
             result.days, result.colony.nrOameni);
  return result.won ? 0 : 1;
}

}  // namespace
}  // namespace dustwell

int main(int argc, char** argv) {
  try {
    return dustwell::Run({argv + 1, argv + argc});
  } catch (const std::exception& error) {
    std::cerr << "autoplay: " << error.what() << '\n';
    return 1;
  }
}
