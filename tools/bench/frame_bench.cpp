// The cost of a frame of the full colony at night, with every lamp and torch alight, and of turning it into a save.

#include <benchmark/benchmark.h>

#include "core/player_data.h"
#include "playtest/full_colony.h"
#include "playtest/temp_folder.h"

namespace dustwell {
namespace {

/// Each frame follows a step of play, as in the game (see `NightFrames`).
void Frame(benchmark::State& run, float wheelNotches, float panPixels) {
  const TempFolder folder;
  Driver game({.dataFolder = folder.path()});
  NightFrames night(game, wheelNotches, panPixels);
  const auto next = [&] {
    night.Advance();
    game.Draw();
  };
  for (int warming = 0; warming < night.warmingFrames(); ++warming) next();
  for ([[maybe_unused]] auto iteration : run) next();
}

// By the wall clock, since a software driver draws on threads of its own.
BENCHMARK_CAPTURE(Frame, night, 0, 0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Frame, night_closest, 99, 0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Frame, night_widest, -99, 0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Frame, night_panning, 0, 12.4f)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Frame, night_flung, 0, 48)->Unit(benchmark::kMillisecond)->UseRealTime();

void SerialiseSave(benchmark::State& run) {
  const TempFolder folder;
  Driver game({.dataFolder = folder.path()});
  StartFullColony(game);
  for ([[maybe_unused]] auto iteration : run) benchmark::DoNotOptimize(PlayerData(game.colony()).Encode());
}

BENCHMARK(SerialiseSave)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dustwell
