// The daily reckoning of who has no bed, and of who has had enough of the colony.

#include "core/game_manager.h"
#include "platform/base/random.h"

namespace dustwell {
namespace {

constexpr float kHomelessUnhappiness = 7;
constexpr float kAllHousedHappiness = 7;
constexpr float kCertainDeathDay = 4;
constexpr float kEarlyDeathUnhappiness = 3;
constexpr float kCertainDeathUnhappiness = 7;
/// Above this happiness nobody leaves.
constexpr int kHighestDepartureRoll = 14;

void LoseColonist(GameManager& game, Message news, float unhappiness) {
  if (game.KillColonists(1) == 0) return;
  game.Play(Sound::SoundMoarte);
  game.state.Rfericire -= unhappiness;
  game.Post(news);
}

void SufferHomelessDay(GameManager& game) {
  ColonyState& state = game.state;
  game.Post(Message::Homeless);
  const bool firstDay = state.nuAuTotiCasa <= 0;
  state.nuAuTotiCasa += 1;
  if (firstDay) {
    state.Rfericire -= kHomelessUnhappiness;
    return;
  }

  const float daysEndured = game.random().Whole(1, 3);
  if (state.nuAuTotiCasa >= kCertainDeathDay) {
    LoseColonist(game, Message::HomelessDeaths, kCertainDeathUnhappiness);
  } else if (state.nuAuTotiCasa > daysEndured) {
    LoseColonist(game, Message::HomelessDeath, kEarlyDeathUnhappiness);
  }
}

}  // namespace

void GameManager::CheckHousing() {
  if (state.nrOameni > state.nrOameniCuCasa) {
    SufferHomelessDay(*this);
  } else if (state.nuAuTotiCasa > 0) {
    state.nuAuTotiCasa = 0;
    state.Rfericire += kAllHousedHappiness;
    Post(Message::AllHoused);
  }

  // Whoever walks off into the desert is counted among the dead.
  if (state.Rfericire <= random().Whole(0, kHighestDepartureRoll)) LoseColonist(*this, Message::ColonistLeft, 0);
  SavePlayer();
}

}  // namespace dustwell
