// The cost of drawing the full colony at night, with every lamp and torch alight, and of turning it into a save.

#include <benchmark/benchmark.h>

#include "core/player_data.h"
#include "playtest/full_colony.h"
#include "playtest/temp_folder.h"

namespace dustwell {
namespace {

constexpr float kNightSecond = 420;

/// `panning` moves the camera by a pixel before each frame, so that no frame can reuse the ground of the last.
void Frame(benchmark::State& run, float wheelNotches, bool panning) {
  const TempFolder folder;
  Driver game({.dataFolder = folder.path()});
  StartFullColony(game);
  game.colony().cercetareIluminat = true;
  game.engine().Scroll(wheelNotches);
  game.Wait(kNightSecond - game.colony().inumaraSecunde);
  Camera& camera = game.scene().camera;
  game.Draw();  // The first frame rasterises the art.
  float step = 1;
  for ([[maybe_unused]] auto iteration : run) {
    if (panning) camera.position.x += (step = -step) / camera.PixelsPerUnit();
    game.Draw();
  }
}

// By the wall clock, since a software driver draws on threads of its own.
BENCHMARK_CAPTURE(Frame, night, 0, false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Frame, night_closest, 99, false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Frame, night_widest, -99, false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Frame, night_panning, 0, true)->Unit(benchmark::kMillisecond)->UseRealTime();

void SerialiseSave(benchmark::State& run) {
  const TempFolder folder;
  Driver game({.dataFolder = folder.path()});
  StartFullColony(game);
  for ([[maybe_unused]] auto iteration : run) benchmark::DoNotOptimize(PlayerData(game.colony()).Encode());
}

BENCHMARK(SerialiseSave)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dustwell
