// Attacks, sandstorms, passers-by and story questions. The dates are never saved: each scene start draws new ones.

#include "core/game_manager.h"
#include "platform/engine/engine.h"

namespace dustwell {
namespace {

constexpr float kFirstAttackMonth = 2;
constexpr float kMonthsBetweenAttacks = 2;
constexpr int kLastAttackSecond = 699;
constexpr int kAttackPercent = 70;  // The rest are sandstorms.
constexpr Vec2 kSandstormStart{-123, 0};

// Story questions have message codes in the same order as their flags in mesajVazut, a fixed
// distance apart. Adding this offset turns a flag's index into its code, and subtracting it turns
// the code back.
constexpr int kStoryCodeOffset = static_cast<int>(Message::FirstStoryQuestion) - kFirstStoryFlag;
constexpr int kLastStoryQuestion = static_cast<int>(Message::LastStoryQuestion) - kStoryCodeOffset;

void StartSandstorm(GameManager& game) {
  game.Post(Message::Sandstorm);
  game.state.eFurtuna = true;
  game.scene().Instantiate(game.templates.obiectFurtuna, kSandstormStart);
}

// Without an obiectCodAtacuri the message is still posted, but no enemies are placed.
void StartAttack(GameManager& game) {
  game.VitezaNormala();
  game.Post(Message::Attack);
  if (game.obiectCodAtacuri) game.obiectCodAtacuri->AtacaColonia();
  if (FirstTime(game.state.Matacuri)) game.panels.PAtac.Show();
}

void ScheduleNextAttack(ColonyState& state, Random& random) {
  state.atacuriRandomLuna += kMonthsBetweenAttacks;
  // A month past the end of the year is drawn anew, not wrapped round. From month 2 the next
  // attack falls in month 4.
  if (state.atacuriRandomLuna > kMonthsPerYear) state.atacuriRandomLuna = random.Whole(1, 2);
  state.atacuriRandomZi = random.Whole(2, 4);
  state.atacuriRandomSecunda = random.Whole(1, kLastAttackSecond);
}

}  // namespace

// The first attack's month is fixed, and only its day and second are drawn. With a repeatable
// random source, changing the order of these draws would change each value after them.
void GameManager::DrawSchedules() {
  state.ziuaCandAparOameniInTreacat = random().Whole(3, 4);
  state.atacuriRandomLuna = kFirstAttackMonth;
  state.atacuriRandomZi = random().Whole(1, kDaysPerMonth);
  state.atacuriRandomSecunda = random().Whole(1, kLastAttackSecond);
  DrawPoint(state.punctRandomOameniInTreacat, world.puncteRandomOameniInTreacat);
  state.ziMesajCuRaspus101 = random().Whole(2, 4);
}

// The kind is rolled before the check for a running attack, so a call that does nothing still uses
// up a draw. Only an attack moves the schedule on here; a sandstorm leaves the month, day and
// second as they are.
void GameManager::Atacuri() {
  const bool attack = random().Between(0, 99) < kAttackPercent;
  if (state.suntAtacati) return;
  if (attack) {
    StartAttack(*this);
    ScheduleNextAttack(state, random());
  } else {
    StartSandstorm(*this);
  }
}

void GameManager::AparOameniInTreacat() {
  // AtacaColonia places its enemies around this same point, so moving the camp also moves where
  // later attackers appear.
  DrawPoint(state.punctRandomOameniInTreacat, world.puncteRandomOameniInTreacat);
  scene().Instantiate(templates.OameniInTreacat, state.punctRandomOameniInTreacat);
  if (!state.MoameniInTreacat) panels.misiuneOameniInTreacat.Show();
  // On the first of a month the newcomers' news, posted later in the same frame, takes the place of theirs; the camp
  // on the map shows them all the same.
  Post(Message::PassersBy);
  SavePlayer();
}

// Offers the first unread question in index order and stops there, whether or not it had to be
// posted. A later question therefore waits until QuestionRead has marked the earlier one, and
// QuestionWaits keeps the same one from being posted twice.
void GameManager::MesajeRandom() {
  for (int question = kFirstStoryFlag; question <= kLastStoryQuestion; ++question) {
    if (state.mesajVazut[question]) continue;
    const float code = static_cast<float>(kStoryCodeOffset + question);
    if (!QuestionWaits(code)) Post(static_cast<Message>(code));
    return;
  }
}

void GameManager::QuestionRead(float code) {
  const int question = static_cast<int>(code) - kStoryCodeOffset;
  // Codes of other messages fall outside this range and are ignored, which also keeps the index
  // within the story flags.
  if (question >= kFirstStoryFlag && question <= kLastStoryQuestion) state.mesajVazut[question] = true;
}

bool GameManager::QuestionWaits(float code) const {
  if (state.mesajeInJoc == code) return true;
  for (int slot = 1; slot <= kMessageSlots; ++slot) {
    if (scene().Find(QuestionBubbleName(slot, code) + "(Clone)")) return true;
  }
  return false;
}

}  // namespace dustwell
