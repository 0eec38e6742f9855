#include <algorithm>

#include "expeditions/event_table.h"
#include "expeditions/lookout_menu.h"
#include "player/strategy.h"

namespace dustwell {
namespace {

/// The colony must stay large enough to earn the team's supplies.
constexpr float kFewestLeftAtHome = 10;
/// Beyond what the supplies panel keeps back, for those who eat while the team packs.
constexpr float kSpareMeals = 20;
/// Its only event reveals nothing, and costs the team.
constexpr std::string_view kDeadEnd = "beasts_lair";

/// The player has read the story before: it takes an answer that the team survives, wherever there is one.
int SafestAnswer(const ExpeditionEvent& event) {
  const auto worth = [](const EventAnswer& answer) {
    return std::pair(answer.outcome.team == TeamFate::Lives, answer.outcome.goods.size());
  };
  return static_cast<int>(std::ranges::max_element(event.answers, {}, worth) - event.answers.begin()) + 1;
}

const Destination& NextDestination(const ColonyState& colony) {
  return *std::ranges::find_if(kDestinations, [&](const Destination& destination) {
    return !colony.misiuneCompleta[destination.number] && destination.slug != kDeadEnd;
  });
}

/// Supplies for the way out are enough: a team that is called back from its destination is home at once.
void SetOut(Hands& hands) {
  const Destination& destination = NextDestination(hands.colony());
  const float days = destination.oneWayDays;
  const Cost supplies{{Resource::Water, days * kWaterPerSupplyDay},
                      {Resource::Meals, days * kMealsPerSupplyDay + kSpareMeals}};
  if (Raise(hands, supplies)) hands.SendTeam(destination, HeadCount(days));
}

}  // namespace

void Explore(Hands& hands) {
  const ColonyState& colony = hands.colony();
  if (!colony.existaLookoutPost) return;

  if (!colony.suntExploratoriLookoutPost) {
    if (colony.nrOameni >= kFewestLeftAtHome + kTeamSize && Raise(hands, kTeamCost)) hands.FormTeam();
  } else if (!colony.suntPlecatiInMisiune) {
    SetOut(hands);
  } else if (colony.suntEvenimenteMisiune) {
    hands.AnswerTeam(SafestAnswer(*FindExpeditionEvent(colony.nrEveniment)));
  } else if (colony.zilePanaLaDestinatie == 0) {
    hands.RecallTeam();
  }
}

}  // namespace dustwell
