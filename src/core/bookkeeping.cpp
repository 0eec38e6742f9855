// The tick that every few seconds brings the mailbox and the totals up to date and counts the jobs, and the head-up
// display, which shows the stocks, the jobs and their warning colours as they are on every frame.

#include <algorithm>

#include "core/game_manager.h"
#include "core/totals.h"

namespace dustwell {
namespace {

constexpr float kTickSeconds = 3;
constexpr float kDepositFloor = 5;
constexpr float kLowEnergy = 10;

Shortages FindShortages(const ColonyState& state, float jobs) {
  const bool enoughFood = state.RmancareBruta + state.Rmancare >= state.nrOameni;
  return {.housing = state.nrOameniCuCasa < state.nrOameni,
          .water = state.Rapa < state.nrOameni,
          .food = !enoughFood,
          .energy = state.Rcurent<kLowEnergy, .jobs = jobs> state.nrOameni};
}

bool AttackIsDue(const ColonyState& state) {
  return state.inumaraLuni == state.atacuriRandomLuna && state.inumaraZile == state.atacuriRandomZi &&
         state.inumaraSecunde > state.atacuriRandomSecunda;
}

}  // namespace

float StoredTotal(const ColonyState& state) {
  return state.Rapa + state.RmancareBruta + state.Rmancare + state.Rlemn + state.Rfier + state.Rnisip + state.Runelte +
         state.Rcherestea;
}

void GameManager::LateUpdate(float /*dt*/) {
  // The figures follow the colony in the frame of each change: a hire shows on the jobs at once, not a tick later.
  const float jobs = JobsOnOffer(state);
  display->ShowStocks(state);
  display->ShowJobs(jobs);
  display->ShowShortages(FindShortages(state, jobs));
  ShowBuildersNote(jobs);  // a worker withdrawn frees a builder at once
}

void GameManager::ShowBuildersNote(float jobs) {
  hud.textConstructori.SetActive(state.inConstructie && state.nrOameni <= jobs);
}

void GameManager::RunBookkeeping() {
  for (Deposit& deposit : state.deposits) deposit.amount = std::max(deposit.amount, kDepositFloor);
  state.totalResurse = StoredTotal(state);

  if (state.suntMesaje) DeliverMessage();
  if (AttackIsDue(state) && FirstTime(state.aBagatAtac)) Atacuri();
  if (!state.suntAtacati) panels.PAtac.Hide();
  CatiOameniLucreaza();
  state.timpDelay = kTickSeconds;
}

}  // namespace dustwell
