/*
 * Turns the verdict on one chosen building type into what the placement screen shows. Verifica
 * stores the choice, and LateUpdate judges it afresh each frame during a placement, so a change in
 * resources or slots shows without another call.
 */
#include "construction/affordability_check.h"

namespace dustwell {

void PoateFiConstruit::Verifica(BuildingType type) {
  for (const Offer& offer : offers) {
    offer.summary.Hide();
    offer.accept.Hide();
  }
  offers[IndexOf(type)].summary.Show();
  ceVerifica_ = type;
}

void PoateFiConstruit::RenuntaConstructieFaraEnergie() {
  BTNspreEnergie.Hide();
  ceVerifica_.reset();
}

void PoateFiConstruit::LateUpdate(float /*dt*/) {
  // Only a placement on the map shows the verdict.
  if (ceVerifica_ && manager_.state.inConstructie) Check(*ceVerifica_);
}

// At most one reason applies at a time, because JudgeBuilding returns a single verdict; setting
// every notice also clears the previous one.
void PoateFiConstruit::Check(BuildingType type) const {
  const Verdict verdict = JudgeBuilding(manager_.state, type);
  offers[IndexOf(type)].accept.SetActive(verdict == Verdict::Allowed);
  BTNspreEnergie.SetActive(verdict == Verdict::TooDear);
  tooDearNotice.SetActive(verdict == Verdict::TooDear);
  DefenseTowerMaxim.SetActive(verdict == Verdict::TowerLimit);
  onlyOneNotice.SetActive(verdict == Verdict::OnlyOne);
  colonyFullNotice.SetActive(verdict == Verdict::ColonyFull);
  tooManySitesNotice.SetActive(verdict == Verdict::TooManySites);
}

}  // namespace dustwell
