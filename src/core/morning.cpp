// The turn of the day. It runs before the month step, so it sees the day as 2 to 6, in the month that is ending.

#include <algorithm>

#include "core/game_manager.h"
#include "core/tags.h"
#include "platform/base/numbers.h"
#include "platform/engine/engine.h"

namespace dustwell {
namespace {

constexpr float kMorningBuilderQuota = 1;
constexpr float kDailyEnergy = 2;
constexpr float kMaxHappiness = 100;
constexpr Vec2 kCaravanStart{-23, 0};

// The ranges and switches of one month. The rearms switches clear a flag on every morning of that
// month, not just on its first.
struct Month {
  int coolest;  ///< Degrees; both ends can be drawn.
  int hottest;
  bool offersShare = false;
  bool rearmsStory = false;
  bool rearmsSeason = false;
};

// Numbered from 1, so the first row is month 1. Indexing does no range check: pass the month
// through WholeBetween first.
constexpr Numbered<Month, kMonthsPerYear> kMonths{{{
    {.coolest = 20, .hottest = 29, .offersShare = true},
    {.coolest = 25, .hottest = 29, .rearmsStory = true},
    {.coolest = 30, .hottest = 39},
    {.coolest = 40, .hottest = 44},
    {.coolest = 40, .hottest = 49, .offersShare = true, .rearmsStory = true},
    {.coolest = 50, .hottest = 59},
    {.coolest = 55, .hottest = 59, .rearmsSeason = true},
    {.coolest = 45, .hottest = 49, .rearmsStory = true},
    {.coolest = 40, .hottest = 44, .offersShare = true},
    {.coolest = 35, .hottest = 39},
    {.coolest = 25, .hottest = 34, .rearmsStory = true},
    {.coolest = 25, .hottest = 29, .rearmsSeason = true},
}}};

constexpr int kLightingMonth = 3;
constexpr float kLightingDay = 2;  // The first morning that sees the month.
constexpr int kWaterDayMonth = 11;
constexpr float kWaterDay = 3;

// A flag that should last for one day has to be listed here, or BeginDay leaves it set.
constexpr bool ColonyState::*kDailyGuards[] = {
    &ColonyState::aFostViteza5Azi,
    &ColonyState::aBagatFericireCadavre,
    &ColonyState::bagatEvenimenteOameni,
    &ColonyState::sunetRadio,
    &ColonyState::sunetAtac,
    &ColonyState::sunetSirena,
    &ColonyState::mesajResurseBagat,
    &ColonyState::mesajFoameBagat,
    &ColonyState::mesajSeteBagat,
    &ColonyState::mesajMancareBrutaBagat,
    &ColonyState::mesajToolsBagat,
    &ColonyState::mesajScanduriBagat,
    &ColonyState::mesajArmeBagat,
};

void BeginDay(ColonyState& state) {
  state.eNoapte = false;
  state.inumaraSecunde = 0;
  state.inumaraZile += 1;
  state.seraZilePlantate += 1;
  state.numarConstructori = kMorningBuilderQuota;
  state.Rcurent += kDailyEnergy;
  // Happiness is brought back into range once a morning: 107 becomes 100, and -4 becomes 0.
  state.Rfericire = std::clamp(state.Rfericire, 0.0f, kMaxHappiness);
  for (bool ColonyState::*guard : kDailyGuards) state.*guard = false;
}

// Depends on the energy that BeginDay has just added: a colony that ended the day at 0 now has 2
// and counts as powered. Fast speed without energy, and normal speed with some, are left alone.
void ReapplySpeed(GameManager& game) {
  if (game.state.vitezaJoc == kFastSpeed && game.state.Rcurent > 0) {
    game.VitezaX5();
  } else if (game.state.vitezaJoc == kNormalSpeed && game.state.Rcurent <= 0) {
    game.VitezaNormala();
  }
}

void WelcomePassersBy(GameManager& game) {
  ColonyState& state = game.state;
  // The month step hasn't run yet, so the day after the month's last stands for day 1 of the next.
  // Without this, a drawn 1 would never match.
  const float dayBeginning = state.inumaraZile == kDaysPerMonth + 1 ? 1 : state.inumaraZile;
  if (dayBeginning != state.ziuaCandAparOameniInTreacat) return;
  game.AparOameniInTreacat();
  // Drawn after the visit, for the next one. After a visit on day 2, a 3 brings them back the next
  // morning, while a 1 or 2 waits for the next month.
  state.ziuaCandAparOameniInTreacat = game.random().Whole(1, 3);
}

void PostSeasonalQuestions(GameManager& game, int month) {
  ColonyState& state = game.state;
  // FirstTime stands last in both conditions, so it is reached only on the right morning and can't
  // use up the flag earlier.
  if (month == kLightingMonth && state.inumaraZile == kLightingDay && !state.cercetareIluminat &&
      FirstTime(state.abagatMesajCuRaspuns102)) {
    game.Post(Message::LightingQuestion);
  }
  if (month == kWaterDayMonth && state.inumaraZile == kWaterDay && state.ziMesajCuRaspus101 == kWaterDay &&
      FirstTime(state.aBagatMesajCuRaspuns101)) {
    game.Post(Message::WaterDayQuestion);
  }
  // Lets the water day be asked about again in the next year's month 11. The lighting flag gets no
  // such reset here.
  if (month == kMonthsPerYear) state.aBagatMesajCuRaspuns101 = false;
}

void DoMonthWork(GameManager& game) {
  ColonyState& state = game.state;
  const std::optional<int> number = WholeBetween(state.inumaraLuni, 1, kMonthsPerYear);
  // A month such as 0, 13 or 2.5 skips the whole of the month's work, and the old temperature
  // stays.
  if (!number) return;

  const Month& month = kMonths[*number];
  game.DrawTemperature();
  if (month.offersShare) game.panels.butonShare.Show();
  if (month.rearmsStory) state.aBagatMesajRandom = false;
  if (month.rearmsSeason) state.aBagatFericireTemperatura = false;
  PostSeasonalQuestions(game, *number);
}

}  // namespace

// BeginDay goes first, because the later steps read the new day and energy. The date and weather
// go last, to show the temperature drawn in DoMonthWork.
void GameManager::CalculeInFiecareDimineata() {
  BeginDay(state);
  const auto onTheMap = static_cast<int>(scene().FindAllWithTag(tags::kColonist).size());
  // Adds just the colonists that the map lacks: a head count of 8 with 5 on the map brings 3.
  ScatterNearCenter(templates.om, HeadCount(state.nrOameni) - onTheMap);
  if (state.existaMarket) scene().Instantiate(templates.caravanaMarket, kCaravanStart);
  ReapplySpeed(*this);
  WelcomePassersBy(*this);
  DoMonthWork(*this);
  ShowDateAndWeather();
}

void GameManager::DrawTemperature() {
  const std::optional<int> number = WholeBetween(state.inumaraLuni, 1, kMonthsPerYear);
  if (!number) return;
  state.temperaturi = random().Whole(kMonths[*number].coolest, kMonths[*number].hottest);
}

void GameManager::ShowDateAndWeather() {
  // A month out of range reaches the display as an empty optional, not as a wrong number.
  display->ShowDate(state.inumaraAni, state.temperaturi, WholeBetween(state.inumaraLuni, 1, kMonthsPerYear));
}

}  // namespace dustwell
