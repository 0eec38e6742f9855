// One day of the exploration team's journey.

#include "core/destinations.h"
#include "core/game_manager.h"
#include "platform/base/random.h"

namespace dustwell {
namespace {

// Moves the exploration team one day along its journey, out and then home, and raises the events
// it meets. MisiunePeHartaMare turns an arrived team round, lets Travel count the day down and
// EndLeg close a finished leg; both raise events through RaiseEvent. A raised event stays pending
// in suntEvenimenteMisiune, and the midday work does not call for travel while that is set.
void RaiseEvent(GameManager& game, int event) {
  ColonyState& state = game.state;
  state.nrEveniment = static_cast<float>(event);
  state.suntEvenimenteMisiune = true;
  state.eventAnswered = false;
  game.hud.semnulExclamariiMisiuniHartaMare.SetActive(!state.aFostVazutaMisiunea);
  if (!state.aFostVazutaMisiunea && FirstTime(state.sunetRadio)) game.Play(Sound::SoundMesajRadio);
}

/// Where the team is bound. Null for a lost team, which meets nothing on the way and arrives nowhere.
const Destination* DestinationOfLivingTeam(const ColonyState& state) {
  return state.auMuritInMisiune ? nullptr : FindDestination(state.destinatieMisiune);
}

void Travel(GameManager& game) {
  ColonyState& state = game.state;
  state.zilePanaLaDestinatie -= 1;
  state.nrZileResurseNecesareMisiune -= 1;

  // With 3 days to go and supplies for 2 the team is short, and the risk is rolled anew on each
  // such day.
  const bool shortOfSupplies = state.zilePanaLaDestinatie > state.nrZileResurseNecesareMisiune;
  if (shortOfSupplies && game.random().Between(0, 6) > 3) state.auMuritInMisiune = true;

  const Destination* destination = DestinationOfLivingTeam(state);
  if (!destination || !destination->onTheWay) return;
  const EventOnTheWay& meeting = *destination->onTheWay;
  if (meeting.returning == state.seIntorcDinMisiune && meeting.daysLeft == state.zilePanaLaDestinatie) {
    RaiseEvent(game, meeting.event);
  }
}

void EndLeg(GameManager& game) {
  ColonyState& state = game.state;
  if (const Destination* destination = DestinationOfLivingTeam(state)) {
    if (!state.seIntorcDinMisiune) state.misiuneCompleta[destination->number] = true;
    // At home the event is cleared again at once: its mark and radio call are what announce the return.
    RaiseEvent(game, destination->arrivalEvent);
  }
  // This comes last because clearing empties the destination name that the lookup above needs. A
  // lost team gets here too, once its return days have run out.
  if (state.seIntorcDinMisiune) ClearExpedition(state);
}

}  // namespace

void ClearExpedition(ColonyState& state) {
  state.suntPlecatiInMisiune = false;
  state.seIntorcDinMisiune = false;
  state.suntEvenimenteMisiune = false;
  state.nrEveniment = 0;
  state.zileDeMisiune = 0;
  state.zilePanaLaDestinatie = 0;
  state.nrZileResurseNecesareMisiune = 0;
  state.resurseApaNecesareMisiune = 0;
  state.resurseMancareNecesareMisiune = 0;
  state.destinatieMisiune.clear();
}

void GameManager::MisiunePeHartaMare() {
  if (!state.suntPlecatiInMisiune) return;
  if (state.zilePanaLaDestinatie == 0 && !state.seIntorcDinMisiune) {
    state.seIntorcDinMisiune = true;
    // The turn for home and its first day share one call: with zileDeMisiune at 2, the counter is
    // set to 2 and Travel leaves 1.
    state.zilePanaLaDestinatie = state.zileDeMisiune;
  }
  if (state.zilePanaLaDestinatie > 0) Travel(*this);
  if (state.zilePanaLaDestinatie == 0) EndLeg(*this);
  SavePlayer();
}

}  // namespace dustwell
