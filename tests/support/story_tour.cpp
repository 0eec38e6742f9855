#include "support/story_tour.h"

#include <fmt/core.h>

#include "core/destinations.h"
#include "core/game_manager.h"
#include "expeditions/big_map.h"
#include "expeditions/event_table.h"

namespace dustwell {
namespace {

/// A living team with nothing to do, whatever became of the last one, and the map button that forming it shows.
void PutTeamAtHome(ColonyState& state) {
  ClearExpedition(state);
  state.suntExploratoriLookoutPost = true;
  state.auMuritInMisiune = false;
  state.fereastraEvenimentDeschisa = false;
  GameManager::instance->hud.butonHartaMare.Show();
}

void TourPlaces(Driver& game, const ScreenVisitor& visit) {
  for (bool& discovered : game.colony().misiuneAflata) discovered = true;
  game.Press("OpenBigMap");
  for (const Destination& destination : kDestinations) {
    game.Press(destination.operation);
    visit(fmt::format("destination.{}", destination.slug));
  }
  game.Press("ButonColonie");
  visit(fmt::format("destination.{}", kColonySlug));
  game.Press("CloseBigMap");
}

/// Opens the map on that event. The window doesn't care where the team is, so any destination will do.
void OpenEvent(Driver& game, int number) {
  ColonyState& state = game.colony();
  PutTeamAtHome(state);
  state.suntPlecatiInMisiune = true;
  state.destinatieMisiune = kDestinations[1].name;
  state.zileDeMisiune = kDestinations[1].oneWayDays;
  state.suntEvenimenteMisiune = true;
  state.eventAnswered = false;
  state.nrEveniment = static_cast<float>(number);
  game.Press("OpenBigMap");
}

void TourEvent(Driver& game, int number, const ScreenVisitor& visit) {
  const ExpeditionEvent& event = *FindExpeditionEvent(static_cast<float>(number));
  for (int answer = 1; answer <= kAnswerCount; ++answer) {
    OpenEvent(game, number);
    if (answer == 1) visit(fmt::format("expedition.{}", event.slug));
    game.Press(fmt::format("ButonRaspuns{}", answer));
    visit(fmt::format("expedition.{}.{}", event.slug, event.answers[answer].slug));
    game.colony().auMuritInMisiune = false;  // Or the notice of its loss might lie over the next screens.
    if (number != kFinalEvent) game.Press("ButonInchideRezultat");
    game.Press("CloseBigMap");
  }
}

}  // namespace

void TourStory(Driver& game, const ScreenVisitor& visit) {
  PutTeamAtHome(game.colony());
  TourPlaces(game, visit);
  // The final event first: closing its result would end the game, so the next event has to take its place.
  TourEvent(game, kFinalEvent, visit);
  for (int number = 1; number < kFinalEvent; ++number) TourEvent(game, number, visit);
  PutTeamAtHome(game.colony());
}

}  // namespace dustwell
