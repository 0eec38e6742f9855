// The cost of one logic step of the full colony.

#include <benchmark/benchmark.h>

#include "core/game_manager.h"
#include "core/tags.h"
#include "playtest/full_colony.h"
#include "playtest/temp_folder.h"

namespace dustwell {
namespace {

constexpr int kStepsPerSecond = 60;
/// Long enough for the colonists to answer an alarm, and for the enemies to reach them.
constexpr int kWarmUpSeconds = 80;
/// The colony is then set up afresh, so that a long run measures the same as a short one and never meets a save.
constexpr int kRoundSeconds = 100;

struct Load {
  int colonists = kFullColonists;
  int enemies = 0;
};

/// Replaces the fallen of both sides.
void Reinforce(Driver& game, Load load) {
  if (load.enemies == 0) return;
  GameManager::instance->AddColonists(load.colonists - HeadCount(game.colony().nrOameni), {});
  Besiege(game, load.enemies);
}

void StartRound(Driver& game, Load load) {
  StartFullColony(game, load.colonists);
  for (int second = 0; second < kWarmUpSeconds; ++second) {
    Reinforce(game, load);
    game.Steps(kStepsPerSecond);
  }
}

void Step(benchmark::State& run, Load load) {
  const TempFolder folder;
  Driver game({.dataFolder = folder.path()});
  int steps = 0;
  for ([[maybe_unused]] auto iteration : run) {
    if (steps % kStepsPerSecond == 0) {
      run.PauseTiming();
      if (steps % (kRoundSeconds * kStepsPerSecond) == 0) StartRound(game, load);
      Reinforce(game, load);
      run.ResumeTiming();
    }
    game.engine().Step();
    ++steps;
  }
  run.counters["colonists"] = static_cast<double>(game.scene().FindAllWithTag(tags::kColonist).size());
  run.counters["enemies"] = static_cast<double>(game.scene().FindAllWithTag(tags::kEnemy).size());
}

BENCHMARK_CAPTURE(Step, peace, Load{})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Step, attack, Load{.enemies = kFullAttack})->Unit(benchmark::kMicrosecond);

// How the cost grows: four times the colonists.
BENCHMARK_CAPTURE(Step, peace_x4, Load{.colonists = 4 * kFullColonists})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Step, attack_x4, Load{.colonists = 4 * kFullColonists, .enemies = kFullAttack})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dustwell
