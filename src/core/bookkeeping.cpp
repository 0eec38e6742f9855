// The tick that every few seconds brings the mailbox, the totals, the jobs and the warning colours up to date, and the
// stocks bar, which shows the stocks as they are on every frame.

#include <algorithm>

#include "core/game_manager.h"

namespace dustwell {
namespace {

constexpr float kTickSeconds = 3;
constexpr float kDepositFloor = 5;
constexpr float kLowEnergy = 10;
Shortages FindShortages(const ColonyState& state) {
  const bool enoughFood = state.RmancareBruta + state.Rmancare >= state.nrOameni;
  return {.housing = state.nrOameniCuCasa < state.nrOameni,
          .water = state.Rapa < state.nrOameni,
          .food = !enoughFood,
          .energy = state.Rcurent<kLowEnergy, .jobs = state.cateLocuriDeMunca> state.nrOameni};
}

float StoredTotal(const ColonyState& state) {
  return state.Rapa + state.RmancareBruta + state.Rmancare + state.Rlemn + state.Rfier + state.Rnisip + state.Runelte +
         state.Rcherestea;
}

bool AttackIsDue(const ColonyState& state) {
  return state.inumaraLuni == state.atacuriRandomLuna && state.inumaraZile == state.atacuriRandomZi &&
         state.inumaraSecunde > state.atacuriRandomSecunda;
}

}  // namespace

void GameManager::LateUpdate(float /*dt*/) { display->ShowStocks(state); }

void GameManager::RunBookkeeping() {
  display->ShowShortages(FindShortages(state));
  for (Deposit& deposit : state.deposits) deposit.amount = std::max(deposit.amount, kDepositFloor);
  state.totalResurse = StoredTotal(state);

  if (state.suntMesaje) DeliverMessage();
  if (AttackIsDue(state) && FirstTime(state.aBagatAtac)) Atacuri();
  if (!state.suntAtacati) panels.PAtac.Hide();
  // The display shows the jobs of the tick before, as the count comes after it.
  display->ShowJobs(state.cateLocuriDeMunca);
  CatiOameniLucreaza();
  state.timpDelay = kTickSeconds;
}

}  // namespace dustwell
