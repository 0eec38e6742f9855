// The tick that every few seconds brings the mailbox, the totals, the jobs and the warning colours up to date, and the
// stocks bar, which shows the stocks as they are on every frame.

#include <algorithm>

#include "core/game_manager.h"
#include "platform/base/numbers.h"
#include "platform/ui/widgets.h"

namespace dustwell {
namespace {

constexpr float kTickSeconds = 3;
constexpr float kDepositFloor = 5;
constexpr float kLowEnergy = 10;
constexpr Color kNormalColor = Color::Bytes(135, 212, 125);
constexpr Color kWarningColor = Color::Bytes(212, 125, 125);

void ColorHud(const ColonyState& state, const ColonyHud& hud) {
  const auto color = [](Label* label, bool enough) { label->color = enough ? kNormalColor : kWarningColor; };
  const bool enoughFood = state.RmancareBruta + state.Rmancare >= state.nrOameni;
  color(hud.populatie, state.nrOameniCuCasa >= state.nrOameni);
  color(hud.apa, state.Rapa >= state.nrOameni);
  color(hud.mancareBruta, enoughFood);
  color(hud.mancare, enoughFood);
  color(hud.curent, state.Rcurent >= kLowEnergy);
  color(hud.catiOameniLucreaza, state.cateLocuriDeMunca <= state.nrOameni);
}

void ShowStocks(const ColonyState& state, const ColonyHud& hud) {
  hud.populatie->text = FormatGeneral(state.nrOameni) + "/" + FormatGeneral(state.nrOameniCuCasa);
  hud.apa->text = FormatF0(state.Rapa);
  hud.mancare->text = FormatF0(state.Rmancare);
  hud.mancareBruta->text = FormatF0(state.RmancareBruta);
  hud.lemne->text = FormatF0(state.Rlemn);
  hud.fier->text = FormatF0(state.Rfier);
  hud.unelte->text = FormatF0(state.Runelte);
  hud.curent->text = FormatF0(state.Rcurent);
  hud.nisip->text = FormatF0(state.Rnisip);
  hud.cherestea->text = FormatF0(state.Rcherestea);
  hud.arme->text = FormatF0(state.Rarme);
  hud.sliderFericire->value = state.Rfericire;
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

void GameManager::LateUpdate(float /*dt*/) { ShowStocks(state, hud); }

void GameManager::RunBookkeeping() {
  ColorHud(state, hud);
  for (Deposit& deposit : state.deposits) deposit.amount = std::max(deposit.amount, kDepositFloor);
  state.totalResurse = StoredTotal(state);

  if (state.suntMesaje) DeliverMessage();
  if (AttackIsDue(state) && FirstTime(state.aBagatAtac)) Atacuri();
  if (!state.suntAtacati) panels.PAtac.Hide();
  // The label shows the jobs of the tick before, as the count comes after it.
  hud.catiOameniLucreaza->text = FormatGeneral(state.cateLocuriDeMunca);
  CatiOameniLucreaza();
  state.timpDelay = kTickSeconds;
}

}  // namespace dustwell
