// A colonist's bed: the first that is free, held only until the colonist has something better to do.

#include "agents/colonist.h"

namespace dustwell {
namespace {

constexpr float kHighestIdleScore = 30;

bool HasBeds(float code) {
  const BuildingInfo* info = FindBuilding(code);
  return info && info->beds > 0;
}

}  // namespace

void om::MergeAcasa() {
  mirror_.IaDateleNumarAngajatiLocatari(colony());
  mirror_.IaDateleNumarAngajatiNecesari(colony());
  mirror_.IaDateleNumeCladiri(colony());
  for (int slot = 1; slot <= kBuildingSlots; ++slot) {
    if (mirror_.NumarAngajatiNecesari[slot] >= 1 && HasBeds(mirror_.NumeCladire[slot])) {
      ReserveBed(slot);
      return;
    }
  }
  IdleSePlimbaSauAcasa_ = kHighestIdleScore;
  sePlimba_ = true;
  spreCasa_ = false;
}

void om::ReserveBed(int slot) {
  const auto held = mergeSpreCasa_.find(slot);
  if (held != mergeSpreCasa_.end() && Stands(held->second)) return;
  colony().NumarAngajatiLocatari[slot] += 1;
  colony().NumarAngajatiNecesari[slot] -= 1;
  mergeSpreCasa_.insert_or_assign(slot, ClaimIn(slot));
  ceMunceste_ = mirror_.NumeCladire[slot];
}

void om::MergeSpreCasa() {
  mirror_.IaDateleLocatiiCladiri(colony());
  if (!mergeSpreCasa_.empty()) directieMers_ = mirror_.LocatieCladire[mergeSpreCasa_.begin()->first];
}

void om::CandOameniiElibereazaCasa() {
  spreCasa_ = false;
  if (mergeSpreCasa_.empty()) return;

  const Claim bed = mergeSpreCasa_.extract(mergeSpreCasa_.begin()).mapped();
  if (Stands(bed)) {
    colony().NumarAngajatiLocatari[bed.slot] -= 1;
    colony().NumarAngajatiNecesari[bed.slot] += 1;
  }
  // A worker may still have spare beds to give up, and its activity is its job.
  if (!spreMunca()) ceMunceste_ = 0;
}

}  // namespace dustwell
