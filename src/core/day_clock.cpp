// The per-frame step: the clock, the turn of day and month, and the work that is hung on fixed seconds.

#include <algorithm>
#include <vector>

#include "core/day_times.h"
#include "core/deposits.h"
#include "core/game_manager.h"
#include "platform/base/numbers.h"
#include "platform/engine/engine.h"

namespace dustwell {
namespace {

// Moves the colony's clock on by one frame and does whatever falls due at the new time. Update
// advances inumaraSecunde, rounds it into secundeFixe, lets night, morning and a new month change
// the state, and then looks the rounded second up in a table of rows. A row can carry a condition,
// a once-only guard, marks for flags its work uses up, and flags it sets free again. After a load
// the same table is replayed for its flags alone, so a row's marks must agree with what its work
// does.
constexpr float kAirDropHeight = 17;
constexpr float kAirDropRange = 15;

constexpr float kDogsPerRation = 5;
constexpr float kNoMoreNewcomersAt = 120;
constexpr float kFirstHotMonth = 3;
constexpr float kFirstMildMonth = 9;
constexpr float kSeasonHappiness = 10;
constexpr float kNewYearHappiness = 5;
constexpr float kUnburiedDeadUnhappiness = 7;

constexpr float kSecondsPerNightAlpha = 25;
constexpr float kShimmerDegrees = 35;
constexpr float kDegreesPerShimmer = 30'000;
constexpr float kSirenLeadSeconds = 5;

constexpr float kNightBuilderQuota = 2;
constexpr float kExhaustedDeposit = 20;
constexpr float kDepositRefill = 30;

void RunAirDrop(GameManager& game, float dt) {
  ColonyState& state = game.state;
  state.timpDrop += dt;
  // The time is tested first, so aFostDrop is not used up while the wait still runs. After a drop
  // the next one needs both a full wait and the flag, which the row at second 700 sets free.
  if (state.timpDrop > kAirDropSeconds && FirstTime(state.aFostDrop)) {
    state.timpDrop = 0;
    const float x = game.random().Real(-kAirDropRange, kAirDropRange);
    game.scene().Instantiate(game.templates.obiect_drop, {x, kAirDropHeight});
    game.Play(Sound::SoundAvion);
  }
  game.display->ShowAirDropWait(state.timpDrop);
}

void FeedDogs(ColonyState& state) {
  if (state.nrCaini > 0 && FirstTime(state.aHranitCainii)) {
    const float ration = state.nrCaini / kDogsPerRation;
    // Ten dogs want 10 / 5 = 2 from each store. A store that holds 2 or less is left alone, so
    // feeding never brings it to zero or below.
    if (state.Rapa > ration) state.Rapa -= ration;
    if (state.RmancareBruta > ration) state.RmancareBruta -= ration;
  }
}

void RunNightAndMorning(GameManager& game) {
  ColonyState& state = game.state;
  if (state.inumaraSecunde >= kDaySeconds) {
    game.CalculeInFiecareDimineata();
    // Regrowth and wear are each due once a night: the morning frees their flags here, and the
    // work at second 700 and the branch below take them.
    state.regenerareResurse = false;
    state.aBagatUzura = false;
    FeedDogs(state);
  } else if (state.inumaraSecunde >= kNightfallSecond) {
    state.eNoapte = true;
    if (FirstTime(state.aBagatUzura)) game.UzuraCladiri();
  }
}

void BeginMonth(GameManager& game) {
  ColonyState& state = game.state;
  state.inumaraZile = 1;
  state.inumaraLuni += 1;
  state.Rcurent += 1;
  game.panels.Pcimitir.Hide();

  if (state.nrOameni < kNoMoreNewcomersAt) {
    // Post keeps a single message, so at the turn of the year the New Year message below replaces
    // this one; the newcomers themselves still come.
    game.AddColonists(game.random().Between(1, 3), kNewcomersPoint);
    game.Post(Message::Newcomers);
  }

  if (state.inumaraLuni == kMonthsPerYear + 1) {
    state.inumaraLuni = 1;
    state.inumaraAni += 1;
    state.Rfericire += kNewYearHappiness;
    game.Post(Message::NewYear);
  } else if (state.inumaraLuni == kFirstHotMonth && FirstTime(state.aBagatFericireTemperatura)) {
    state.Rfericire -= kSeasonHappiness;
    game.Post(Message::SummerHeat);
  } else if (state.inumaraLuni == kFirstMildMonth && FirstTime(state.aBagatFericireTemperatura)) {
    state.Rfericire += kSeasonHappiness;
    game.Post(Message::WinterRelief);
  }
}

void FadeNight(GameManager& game, float dt) {
  ColonyState& state = game.state;
  if (!state.eNoapte) {
    state.noapteAlfa = 0;
  } else if (state.inumaraSecunde <= kNightfallSecond + kTwilightSeconds) {
    game.panels.PoameniInTreacat.Hide();
    // Fifteen seconds at 1/25 a second bring the overlay to about 0.6, and the same span before
    // morning takes it back to about 0. Between the two spans neither branch applies and the value
    // holds.
    state.noapteAlfa += dt / kSecondsPerNightAlpha;
  } else if (state.inumaraSecunde >= kDaySeconds - kTwilightSeconds) {
    state.noapteAlfa -= dt / kSecondsPerNightAlpha;
  }
  game.display->ShowNight(state.noapteAlfa);
}

bool IsHot(const ColonyState& state) { return state.temperaturi >= kShimmerDegrees; }
void ShimmerOn(GameManager& game) { game.display->ShowShimmer(game.state.temperaturi / kDegreesPerShimmer); }
void ShimmerOff(GameManager& game) { game.display->ShowShimmer(0); }
/// Between the rows that switch it on and the one after each that switches it off (the pause, and midday).
bool ShimmersAt(float second) {
  return (second >= kFirstShimmerSecond && second < kShimmerPauseSecond) ||
         (second >= kSecondShimmerSecond && second < kMiddaySecond);
}

void MournUnburiedDead(GameManager& game) {
  if (game.state.nrOameniMorti > 0) {
    game.Post(Message::UnburiedDead);
    game.state.Rfericire -= kUnburiedDeadUnhappiness;
  }
}

void RegrowDeposits(ColonyState& state) {
  for (int number = 1; number <= kDepositCount; ++number) {
    float& amount = state.deposits[number].amount;
    // The cap decides whether to add and does not cut the sum: deposit 1 at 99 goes to 102 and
    // then stops growing.
    if (amount < kDeposits[number].cap) amount += kDeposits[number].regrowth;
  }
}

}  // namespace

void GameManager::Update(float dt) {
  ReportSaves();
  RunAirDrop(*this, dt);
  state.timpDelay -= dt;
  if (state.timpDelay < 0) RunBookkeeping();

  state.inumaraSecunde += dt;
  // RunSecondTriggers compares this value for equality, so a row's second has to be a whole
  // number, and a frame that moves the clock on by more than a second can pass a row by.
  state.secundeFixe = RoundHalfEven(state.inumaraSecunde);
  RunNightAndMorning(*this);
  if (state.inumaraZile == kDaysPerMonth + 1) {
    BeginMonth(*this);
    ShowDateAndWeather();  // the morning showed the date before the month turned
  }
  FadeNight(*this, dt);
  display->ShowClock(state.inumaraSecunde);

  RunSecondTriggers();
  if (state.suntAtacati && FirstTime(state.sunetAtac)) Play(Sound::SoundAlarm);
}

std::span<const SecondTrigger> GameManager::SecondTriggers() {
  using S = ColonyState;
  static constexpr SecondTrigger kTriggers[] = {
      {.second = kHousingCheckSecond,
       .guard = &S::bagatEvenimenteOameni,
       .work = [](GameManager& game) { game.CheckHousing(); }},
      {.second = kDailyResetSecond,
       .work = [](GameManager& game) { game.RunDailyResets(); },
       .marks = {{{.flag = &S::regenerareResurse}}},
       .rearms = {&S::aBagatMesajFier, &S::mesajDistantaLemne, &S::aHranitCainii, &S::aCalculatZiuaDeMisiune,
                  &S::aFostDrop}},
      {.second = kFirstShimmerSecond, .holds = IsHot, .work = ShimmerOn},
      {.second = kShimmerPauseSecond, .work = ShimmerOff},
      {.second = kSecondShimmerSecond, .holds = IsHot, .work = ShimmerOn},
      {.second = kMiddaySecond,
       .work = [](GameManager& game) { game.RunMiddayWork(); },
       .marks = {{{.flag = &S::aBagatMesajRandom, .applies = IsFirstDayOfQuarter},
                  {.flag = &S::aCalculatZiuaDeMisiune}}},
       .rearms = {&S::sunetSirena, &S::aBagatAtac}},
      {.second = kUnburiedDeadSecond, .guard = &S::aBagatFericireCadavre, .work = MournUnburiedDead},
      {.second = kNightSaveSecond,
       .work =
           [](GameManager& game) {
             game.SavePlayer();
             game.CalculeResurse();
           },
       .rearms = {&S::sunetSirena}},
      {.second = kWakeUpSecond,
       .guard = &S::sunetSirena,
       .work =
           [](GameManager& game) {
             game.Play(Sound::SoundSirenaTrezireCulcare);
             game.RefreshNrAngajatiLocMunca();
           }},
      {.movingSecond = [](const S& colony) { return colony.oreMunca * kHourSeconds - kSirenLeadSeconds; },
       .guard = &S::sunetSirena,
       .work = [](GameManager& game) { game.Play(Sound::SoundSirenaTrezireCulcare); }},
  };
  return kTriggers;
}

// A rounded second lasts many frames, and work without a guard is done on each of them.
void GameManager::RunSecondTriggers() {
  for (const SecondTrigger& trigger : SecondTriggers()) {
    if (state.secundeFixe != trigger.SecondOf(state)) continue;
    // Tested before the guard, so that a failed condition does not use the guard up. A row whose
    // guard is spent is passed over too, which leaves the second to a later row.
    if (trigger.holds && !trigger.holds(state)) continue;
    if (trigger.guard && !FirstTime(state.*trigger.guard)) continue;
    for (const DailyFlag flag : trigger.rearms) {
      if (flag) state.*flag = false;
    }
    trigger.work(*this);
    return;
  }
}

void GameManager::MarkPassedTriggersDone() {
  const float now = RoundHalfEven(state.inumaraSecunde);
  std::vector<const SecondTrigger*> passed;
  for (const SecondTrigger& trigger : SecondTriggers()) {
    const float second = trigger.SecondOf(state);
    // The present second counts as passed. With oreMunca at 0 the moving row comes out at -5 and
    // is left out, since the clock never showed that second.
    if (second >= 0 && second <= now) passed.push_back(&trigger);
  }
  // The table is not in time order, yet a later row may free what an earlier one took. Take a load
  // at second 650 with the moving siren at 400: sunetSirena is set at 400 and freed at 600, so the
  // siren at 690 still sounds. Replayed in table order, the flag would end up set and 690 would
  // stay silent.
  std::stable_sort(passed.begin(), passed.end(), [this](const SecondTrigger* a, const SecondTrigger* b) {
    return a->SecondOf(state) < b->SecondOf(state);
  });
  for (const SecondTrigger* trigger : passed) {
    if (trigger->guard) state.*trigger->guard = true;
    for (const auto& [flag, applies] : trigger->marks) {
      if (flag && (!applies || applies(state))) state.*flag = true;
    }
    for (const DailyFlag flag : trigger->rearms) {
      if (flag) state.*flag = false;
    }
  }
}

void GameManager::ResumeTodaysWeather() {
  DrawTemperature();
  if (IsHot(state) && ShimmersAt(RoundHalfEven(state.inumaraSecunde))) {
    ShimmerOn(*this);
  } else {
    ShimmerOff(*this);
  }
}

void GameManager::RunMiddayWork() {
  RefreshLocatariCase();
  // The quarter test comes first, so other days leave aBagatMesajRandom untouched. The condition
  // on the midday row's mark mirrors this and has to change with it.
  if (IsFirstDayOfQuarter(state) && FirstTime(state.aBagatMesajRandom)) MesajeRandom();
  // A day on which an event is pending is used up without travel.
  if (FirstTime(state.aCalculatZiuaDeMisiune) && !state.suntEvenimenteMisiune) MisiunePeHartaMare();
  ShimmerOff(*this);
}

void GameManager::RunDailyResets() {
  state.numarConstructori = kNightBuilderQuota;
  // The row for this work has no guard, so it runs on each frame of second 700. Regrowth and the
  // Pcimitir panel therefore have flags of their own.
  if (FirstTime(state.regenerareResurse)) RegrowDeposits(state);
  DrawPoint(state.punctIesitHarta, world.randomPuncteIesitHarta);
  if (state.nrOameniMorti > 0 && FirstTime(state.Mcimitir)) panels.Pcimitir.Show();
}

void GameManager::CalculeResurse() {
  for (Deposit& deposit : state.deposits) {
    // This too is repeated on each frame of its second, but an amount from 0 to 19 becomes 30 to
    // 49 and no longer passes the test.
    if (deposit.amount < kExhaustedDeposit) deposit.amount += kDepositRefill;
  }
}

}  // namespace dustwell
