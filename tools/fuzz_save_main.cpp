#include <iostream>

#include "core/day_times.h"
#include "core/game_manager.h"
#include "core/save_system.h"
#include "shell/scene_numbers.h"
#include "stress/invariants.h"
#include "stress/random_player.h"
#include "stress/rounds.h"
#include "stress/save_mutator.h"

namespace dustwell {
namespace {

/// A scene costs far more than the reader does, so only one input in this many is taken on to a load.
constexpr int kInputsPerLoad = 200;
constexpr int kTapsPerVisit = 6;

bool Playable(const std::string& bytes) {
  const std::optional<PlayerData> data = PlayerData::Decode(bytes);
  return data && data->Playable();
}

void Load(Driver& game, const std::string& bytes) {
  // By way of the menu, or the colony that is being left might save over the file.
  game.engine().LoadScene(kMenuScene);
  game.Steps(1);
  if (const std::error_code error = game.engine().dataFolder().Write(SaveSystem::kFileName, bytes)) {
    throw std::system_error(error);
  }
  game.engine().LoadScene(kColonyScene);
  game.Steps(3);
}

/// Takes the colony through a day's work without the wait, and looks into its windows on the way.
void HurryThroughADay(Driver& game, RandomPlayer& player) {
  for (const float second : {kMiddaySecond, kHousingCheckSecond, kNightfallSecond, kDailyResetSecond, kDaySeconds}) {
    if (!GameManager::instance) return;
    game.colony().timpDelay = 0;
    player.Browse(kTapsPerVisit);
    if (GameManager::instance) game.colony().inumaraSecunde = second;
    game.Steps(2);
  }
  player.LeaveWindows();
  if (GameManager::instance) CheckSave(PlayerData(game.colony()).Encode());
}

void Fuzz(const Round& round) {
  Random random(round.seed);
  RandomPlayer player(round.game, round.seed, round.trace);
  const ColonyState colony = round.game.colony();
  const std::string sound = PlayerData(colony).Encode();

  int playable = 0;
  int loaded = 0;
  for (int input = 1; input <= round.inputs; ++input) {
    if (round.trace) *round.trace << input << std::endl;
    const bool loading = input % kInputsPerLoad == 0;
    const bool oddValues = random.Between(1, 10) <= (loading ? 9 : 1);
    const std::string bytes = oddValues ? MutateValues(colony, random) : MutateBytes(sound, random);
    const bool usable = Playable(bytes);
    playable += usable ? 1 : 0;
    if (!loading) continue;

    Load(round.game, bytes);
    if (!usable) continue;
    ++loaded;
    HurryThroughADay(round.game, player);
  }
  std::cout << "  " << playable << " playable, " << loaded << " of them loaded and played\n";
}

}  // namespace
}  // namespace dustwell

int main(int argc, char** argv) {
  return dustwell::RunRounds({argv, argv + argc}, {.purpose = "Feeds damaged saves to the reader, and loads some.",
                                                   .inputsPerRound = 5000,
                                                   .play = dustwell::Fuzz});
}
