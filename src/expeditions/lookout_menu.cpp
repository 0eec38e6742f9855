/*
 * Drives the lookout post's menu, where colonists and goods are exchanged for an exploration team.
 * A tap refreshes the big map and then opens the menu, which redraws itself from the colony's
 * state in each late update while enabled. The same checks govern the button's visibility and the
 * purchase itself.
 */
#include "expeditions/lookout_menu.h"

#include "expeditions/big_map.h"
#include "shell/attention.h"

namespace dustwell {

void MeniuExplorare::LateUpdate(float /*dt*/) { Refresh(); }

void MeniuExplorare::Open() {
  canvasMeniuExplorare_.SetEnabled(true);
  SetEnabled(true);
  // Shows the current state at once instead of waiting for the next late update.
  Refresh();
}

void MeniuExplorare::InchideMeniul() {
  manager_.state.esteDeschisMeniu = false;
  canvasMeniuExplorare_.SetEnabled(false);
  SetEnabled(false);
}

void MeniuExplorare::CerceteazaExploratoriBTN() {
  if (CanFormTeam()) {
    manager_.state.suntExploratoriLookoutPost = true;
    Pay(manager_.state, kTeamCost);
    DistrugeOmDinColonie();
    manager_.hud.butonHartaMare.Show();
    mapButtonPicture->color = kNewItemTint;  // a new team is ready
  }
  Refresh();
}

// Strictly more than the team's size: with 4 colonists the answer is no, with 5 one stays behind.
bool MeniuExplorare::CanSpareMembers() const { return manager_.state.nrOameni > kTeamSize; }

Refusal MeniuExplorare::TeamRefusal() const {
  const ColonyState& state = manager_.state;
  if (state.suntExploratoriLookoutPost) return std::nullopt;
  if (!CanSpareMembers() || !CanAfford(state, kTeamCost, kTeamThreshold)) return "lookout.short";
  return std::nullopt;
}

// TeamRefusal gives no reason when a team already exists, so that case has to be excluded
// separately.
bool MeniuExplorare::CanFormTeam() const { return !manager_.state.suntExploratoriLookoutPost && !TeamRefusal(); }

void MeniuExplorare::DistrugeOmDinColonie() { manager_.RemoveColonists(kTeamSize); }

void MeniuExplorare::Refresh() {
  const bool hasTeam = manager_.state.suntExploratoriLookoutPost;
  textInfoSuntExploratori.SetActive(hasTeam);
  textInfoNuSuntExploratori.SetActive(!hasTeam);
  fereastraCerceteazaExploratori.SetActive(!hasTeam);
  tooFewColonists.SetActive(!CanSpareMembers());
  CreazaEchipaBTN.SetActive(CanFormTeam());
}

void OpenExplorareMeniu::OnTap() {
  if (!manager_.TryOpenMenu("Explorare")) return;
  // The map first: it may be about to write the team off.
  map_.RefreshHartaMare();
  menu_.Open();
}

}  // namespace dustwell
