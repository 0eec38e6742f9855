#pragma once

#include "core/colony_state.h"

namespace dustwell {

/// A colonist's snapshot of the building slots and the deposits. Its searches refresh the groups that they read, and
/// write what they decide to the colony itself.
struct SlotMirror {
  Numbered<Vec2, kBuildingSlots> LocatieCladire;          ///< Position.
  Numbered<float, kBuildingSlots> NumeCladire;            ///< Building type code.
  Numbered<float, kBuildingSlots> NumarAngajatiLocatari;  ///< Residents, or workers present.
  Numbered<float, kBuildingSlots> NumarAngajatiNecesari;  ///< Free beds, or workers hired.
  Numbered<Deposit, kDepositCount> deposits;

  // Each copies one group ("ia datele": take the data).
  void IaDateleLocatiiCladiri(const ColonyState& from) { LocatieCladire = from.LocatieCladire; }
  void IaDateleNumeCladiri(const ColonyState& from) { NumeCladire = from.NumeCladire; }
  void IaDateleNumarAngajatiLocatari(const ColonyState& from) { NumarAngajatiLocatari = from.NumarAngajatiLocatari; }
  void IaDateleNumarAngajatiNecesari(const ColonyState& from) { NumarAngajatiNecesari = from.NumarAngajatiNecesari; }
  void IaDateleLocatiiResurse(const ColonyState& from) { deposits = from.deposits; }
};

}  // namespace dustwell
