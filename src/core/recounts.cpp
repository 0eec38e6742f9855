// Daily passes over the building slots: workers, beds, jobs and wear.

#include "core/building_slots.h"
#include "core/game_manager.h"
#include "core/totals.h"
#include "platform/base/random.h"

namespace dustwell {
namespace {

using enum BuildingType;

template <typename... Types>
bool IsOneOf(float code, Types... types) {
  return ((code == CodeOf(types)) || ...);
}

// An empty or unknown code gives 0, the same as a building without beds, so callers can tell homes
// by this number alone.
float BedsIn(float code) {
  const BuildingInfo* info = FindBuilding(code);
  return info ? info->beds : 0;
}

}  // namespace

void GameManager::RefreshNrAngajatiLocMunca() {
  for (int slot = 1; slot <= kBuildingSlots; ++slot) {
    const float code = state.NumeCladire[slot];
    // Houses keep their residents and the tower its people through the reset.
    if (code != 0 && !IsOneOf(code, House1, House2, House3, DefenseTower)) state.NumarAngajatiLocatari[slot] = 0;
    if (!IsWorkplace(code)) state.NumarAngajatiNecesari[slot] = 0;
  }
  for (Deposit& deposit : state.deposits) deposit.present = 0;
}

void GameManager::RefreshLocatariCase() {
  for (int slot = 1; slot <= kBuildingSlots; ++slot) {
    // For a home, the needed count holds its beds. RefreshNrAngajatiLocMunca zeroes that field
    // wherever there is no workplace, so a run after it puts the beds back.
    if (const float beds = BedsIn(state.NumeCladire[slot]); beds > 0) state.NumarAngajatiNecesari[slot] = beds;
  }
}

float JobsOnOffer(const ColonyState& state) {
  float jobs = 0;
  for (int slot = 1; slot <= kBuildingSlots; ++slot) {
    // Beds share the field with jobs, and would be counted as jobs without this test.
    if (BedsIn(state.NumeCladire[slot]) == 0) jobs += state.NumarAngajatiNecesari[slot];
  }
  for (const Deposit& deposit : state.deposits) jobs += deposit.hired;
  return jobs;
}

void GameManager::CatiOameniLucreaza() { state.cateLocuriDeMunca = JobsOnOffer(state); }

void GameManager::UzuraCladiri() {
  // One draw serves the whole colony: a 4 takes every wearing building from 80 to 76, the market
  // included.
  const float wear = random().Whole(3, 5);
  for (int slot = 1; slot <= kBuildingSlots; ++slot) {
    float& condition = state.viataCladire[slot];
    condition = IsOneOf(state.NumeCladire[slot], Graveyard, Storage) ? kFullCondition : condition - wear;
  }
  state.viataCladireMarket -= wear;
}

}  // namespace dustwell
