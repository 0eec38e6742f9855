// The figures that only a whole process can give: waits, hitches and memory. scripts/measure runs it.

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>

#include "core/game_manager.h"
#include "platform/base/command_line.h"
#include "platform/sdl/window.h"
#include "platform/storage/assets.h"
#include "playtest/full_colony.h"
#include "shell/scene_numbers.h"

namespace dustwell {
namespace {

/// A line of the kernel's account of this process: "VmRSS" is the memory in use, "VmHWM" its peak.
double Megabytes(std::string_view field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field)) return std::stod(line.substr(field.size() + 1)) / 1024;
  }
  return 0;
}

/// Since the process was created, so that loading its libraries counts. The start is known to a clock tick.
double MillisecondsSinceLaunch() {
  constexpr int kStartTimeField = 22;
  std::ifstream stat("/proc/self/stat");
  std::string ticks;
  for (int field = 1; field <= kStartTimeField; ++field) stat >> ticks;
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  const double seconds = static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
  return 1000 * (seconds - std::stod(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK)));
}

void MeasureYears(const std::filesystem::path& folder) {
  Driver game({.dataFolder = folder});
  StartFullColony(game);
  const ColonyState full = game.colony();
  for (int year = 1; year <= 10; ++year) {
    for (int day = 0; day < kMonthsPerYear * kDaysPerMonth; ++day) {
      // Nobody is playing, so the colony is kept full by decree.
      ColonyState& colony = game.colony();
      for (const ResourceInfo& resource : kResources) colony.*resource.stock = full.*resource.stock;
      colony.nrOameni = full.nrOameni;
      colony.Rfericire = full.Rfericire;
      GameManager::instance->VitezaX5();
      game.Wait(kDaySeconds);
    }
    fmt::print("Memory after year {}: {:.1f} MB\n", year, Megabytes("VmRSS"));
  }
  fmt::print("Peak memory, headless: {:.1f} MB\n", Megabytes("VmHWM"));
  StartFullColony(game);
}

/// Does something while the window runs, and gives the longest time between two frames in the second after it.
double LongestFrameAfter(Window& window, Engine& engine, const std::function<void()>& act) {
  // A loop that has just begun waits for all its art, which is not how a screen opens in play.
  constexpr int kSettlingFrames = 5;
  constexpr int kWatchedFrames = 60;
  int frame = -kSettlingFrames;
  double longest = 0;
  double last = 0;
  window.Run(engine, [&] {
    const double now = MillisecondsSinceLaunch();
    if (++frame == 0) act();
    if (frame > 0) longest = std::max(longest, now - last);
    last = now;
    return frame < kWatchedFrames;
  });
  return longest;
}

void MeasureWindow(const std::filesystem::path& folder) {
  const std::filesystem::path assets = FindAssets();
  Window window({.title = "Dustwell", .assets = assets});
  Game game(window, assets, {.dataFolder = folder, .viewport = window.Size()});
  Engine& engine = game.engine();
  const auto runASecond = [&] { return LongestFrameAfter(window, engine, [] {}); };

  window.Run(engine, [] { return false; });
  fmt::print("Launch to the first menu frame: {:.0f} ms\n", MillisecondsSinceLaunch());
  runASecond();

  const double pressed = MillisecondsSinceLaunch();
  FireButton(engine.scene(), "LoadGame");
  window.Run(engine, [&] { return engine.sceneIndex() != kColonyScene; });
  fmt::print("Load Game to the first colony frame: {:.0f} ms\n", MillisecondsSinceLaunch() - pressed);
  runASecond();

  fmt::print("Longest frame with nothing opening: {:.0f} ms\n", runASecond());
  constexpr std::pair<const char*, const char*> kScreens[] = {
      {"OpenConstructionMenu", "InchideFereastraMeniuCladiriBTN"},
      {"OpenResearch", "InchideFereastraCercetareLegiBTN"},
      {"OpenExchange", "EnergieResurse.InchideMeniul"},
      {"DeschideCanvasMonetizare", "CloseEnergy"}};
  for (const auto& [opener, closer] : kScreens) {
    const auto open = [&engine, button = opener] { FireButton(engine.scene(), button); };
    fmt::print("Longest frame after {}: {:.0f} ms\n", opener, LongestFrameAfter(window, engine, open));
    FireButton(engine.scene(), closer);
  }
  fmt::print("Peak memory, in a window: {:.1f} MB\n", Megabytes("VmHWM"));
}

}  // namespace
}  // namespace dustwell

int main(int argc, char** argv) {
  using namespace dustwell;
  const CommandLine line{
      .operands = "years|window DIR",
      .purpose =
          "years: plays a full colony for ten game years without a window, and leaves a full colony saved in DIR.\n"
          "window: opens a window, loads the colony saved in DIR, and opens its screens.",
      .operandCount = 2};
  return RunProgram(argc, argv, line, [](const std::vector<std::string>& operands) {
    const std::string& mode = operands[0];
    if (mode == "years") {
      MeasureYears(operands[1]);
    } else if (mode == "window") {
      MeasureWindow(operands[1]);
    } else {
      throw std::invalid_argument("the first argument is years or window, not " + mode);
    }
    return 0;
  });
}
