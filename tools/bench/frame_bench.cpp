// The cost of a frame of the full colony at night, with every lamp and torch alight, and of turning it into a save.

#include <benchmark/benchmark.h>

#include "core/player_data.h"
#include "playtest/full_colony.h"
#include "playtest/temp_folder.h"

namespace dustwell {
namespace {

/// Each frame follows a step of play, as in the game: the colonists walk, the dogs run and the torches flicker.
/// `panPixels` moves the camera by that many pixels before each frame, turning back after 480 pixels so that the
/// view stays over the colony: 12.4 is a finger's steady drag at 60 frames a second, which a touch screen reports in
/// parts of a pixel, and 48 a fling, which uncovers a strip of ground in every frame.
void Frame(benchmark::State& run, float wheelNotches, float panPixels) {
  const TempFolder folder;
  Driver game({.dataFolder = folder.path()});
  StartFullColony(game);
  game.engine().Scroll(wheelNotches);
  PlayIntoTheLitNight(game);
  Camera& camera = game.scene().camera;
  constexpr float kReach = 480;
  const int framesEachWay = panPixels > 0 ? static_cast<int>(kReach / panPixels) : 1;
  int frame = 0;
  const auto next = [&] {
    const float way = (frame++ / framesEachWay) % 2 == 0 ? 1.0f : -1.0f;
    camera.position.x += way * panPixels / camera.PixelsPerUnit();
    game.Steps(1);
    game.Draw();
  };
  // The first frames rasterise the art that comes into view: once there and back.
  for (int warming = 0; warming < 2 * framesEachWay; ++warming) next();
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
