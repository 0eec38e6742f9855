/*
 * Plays one game in turns: chores and strategy act on the live colony through Hands, a copy of its
 * state is kept for the result, and game time passes. The loop ends at the ending scene, when the
 * copy shows nobody left, or on the last day.
 */
#include "player/player.h"

#include "player/strategy.h"

namespace dustwell {
namespace {

constexpr int kDaysPerYear = kDaysPerMonth * kMonthsPerYear;
constexpr int kLastDay = 5 * kDaysPerYear;
constexpr float kTurnSeconds = 3 * kHourSeconds;
constexpr float kColonistsPerDog = 4;
constexpr float kEnergyForLamps = 25;

/// Yes to what is sure to do good, and no to every gamble.
Reply Answer(const Question& question, const ColonyState& colony) {
  const bool safe = question.slug == "fever" || question.slug == "water_day" ||
                    (question.slug == "lamps" && colony.Rcurent >= kEnergyForLamps);
  return safe ? Reply::Yes : Reply::No;
}

void DoChores(Hands& hands) {
  const ColonyState& colony = hands.colony();
  hands.ReadMessages([&](const Question& question) { return Answer(question, colony); });
  hands.PickUpGifts();
  if (colony.vitezaJoc == kNormalSpeed && colony.Rcurent > 0) hands.SpeedUp();
  if (colony.nivelCladireApa > 0) hands.RunGenerator();
  if (colony.nrOameniMorti > 0) hands.BuryTheDead();
  // With 10 colonists the limit is 2.5, so a third dog is still adopted; at most one joins each
  // turn.
  if (!colony.suntAtacati && colony.nrCaini < colony.nrOameni / kColonistsPerDog) hands.AdoptDog();
}

}  // namespace

int DayOf(const ColonyState& colony) {
  // Years and months count from 1: the first day of all gives 0 + 0 + 1 = 1.
  return static_cast<int>((colony.inumaraAni - 1) * kDaysPerYear + (colony.inumaraLuni - 1) * kDaysPerMonth +
                          colony.inumaraZile);
}

GameResult PlayToTheEnding(Driver& game, const std::function<void(const ColonyState&)>& onNewDay) {
  Hands hands(game);
  GameResult result;
  do {
    DoChores(hands);
    Trade(hands);
    Develop(hands);
    AssignWorkers(hands);

    // Copied before Explore, whose answer to the team can bring up the ending, because the
    // driver's colony() throws in a scene without one.
    result.colony = hands.colony();
    const int today = DayOf(result.colony);
    if (std::exchange(result.days, today) != today && onNewDay) onNewDay(result.colony);

    Explore(hands);
    hands.Wait(kTurnSeconds);
    result.won = hands.AtTheEnding();
  } while (!result.won && result.colony.nrOameni > 0 && result.days < kLastDay);
  return result;
}

}  // namespace dustwell
