/*
 * Runs a building site from its first worker to the finished building. Colonists touching the
 * trigger set the working flag, Update lets Tick advance the progress at intervals, and Complete
 * moves the result into the colony's records, creates the building and removes the site. The
 * unfinished record is erased and the game saved only after the building is recorded.
 */
#include "construction/construction_site.h"

#include "construction/buildables.h"
#include "core/building_slots.h"
#include "core/tags.h"
#include "platform/scene/contacts.h"

namespace dustwell {
namespace {

constexpr float kEndOfWorkSecond = 560;

void FillBuildingSlot(ColonyState& state, int slot, const SiteRules& rules, Vec2 position) {
  const BuildingInfo& info = InfoOf(rules.type);
  state.viataCladire[slot] = kFullCondition;
  state.LocatieCladire[slot] = position;
  state.NumeCladire[slot] = CodeOf(rules.type);
  // Dwellings store their beds in the array that workplaces use for hired workers.
  if (info.beds > 0) state.NumarAngajatiNecesari[slot] = info.beds;
  state.nrOameniCuCasa += info.housing;
  state.spatiuDepozit += rules.storage;
}

/// Writes what the colony keeps about a type of building outside the building slots.
void RecordExtras(ColonyState& state, BuildingType type, Vec2 position) {
  switch (type) {
    case BuildingType::House2:
      if (state.cateUpgradeCasa2 > 0) state.cateUpgradeCasa2 -= 1;
      break;
    case BuildingType::Graveyard:
      state.lemnOprit -= InfoOf(type).cost.begin()->quantity;
      state.fericireOprit += kGraveyardHappiness;
      state.existaCimitir = true;
      break;
    case BuildingType::Market:
      state.viataCladireMarket = kFullCondition;
      state.LocatieCladireMarket = position;
      state.NumeCladireMarket = CodeOf(type);
      state.marketConstruit = state.existaMarket = true;
      break;
    case BuildingType::LookoutPost:
      state.LocatieCladireLookoutPost = position;
      state.NumeCladireLookoutPost = CodeOf(type);
      state.existaLookoutPost = true;
      break;
    default:
      break;
  }
}

}  // namespace

void ConstructionSite::Update(float dt) {
  cronometru_ -= dt;
  if (cronometru_ <= 0) {
    Tick(dt);
    cronometru_ = SiteProgress::kTickSeconds;
  }
  // Tested in every frame, not just on a tick, so a site that finds no free building slot tries
  // again in the next frame.
  if (WorkIsDone()) Complete();
}

void ConstructionSite::OnTriggerEnter(Collider& other) {
  if (other.tag() == tags::kColonist) progress_.SetWorking(true);
}

void ConstructionSite::OnTriggerStay(Collider& other) {
  if (rules_.shift == Shift::WhilePresent) OnTriggerEnter(other);
}

void ConstructionSite::Tick(float dt) {
  if (!progress_.working()) return;
  if (manager_.state.inumaraSecunde < kEndOfWorkSecond) {
    // A tick is worth one frame's time, not its own three seconds: the build times are tuned to that.
    progress_.Advance(dt);
  } else if (rules_.shift != Shift::EveryDay) {
    // Work stops until a colonist sets the flag again. An EveryDay site keeps its flag, and so
    // resumes by itself once inumaraSecunde is below 560 again.
    progress_.SetWorking(false);
  }
}

bool ConstructionSite::WorkIsDone() const {
  // With exactly 0 remaining, an ordinary site is done, but one with mustOverrun needs another
  // advance to get below 0.
  return rules_.mustOverrun ? progress_.remaining() < 0 : progress_.remaining() <= 0;
}

void ConstructionSite::Complete() {
  ColonyState& state = manager_.state;
  const Vec2 position = progress_.site().position;
  std::optional<int> slot;
  if (TakesBuildingSlot(rules_.type)) {
    slot = FirstFreeBuildingSlot(state);
    // Leaves before anything is written, so the site stays whole and can complete later.
    if (!slot) return;
    FillBuildingSlot(state, *slot, rules_, position);
  }
  RecordExtras(state, rules_.type, position);
  // Types without a building slot, the market and the lookout post, pass 0.
  manager_.CreateBuilding(rules_.type, slot.value_or(0), position);
  StergeDinSalvare();
  manager_.Play(rules_.sound);
  state.numarConstructori = rules_.builders;
  progress_.site().Destroy();
}

// A recorded site is named after its unfinished slot, counted from 1: the name "3" clears
// cladireNeterminata[3]. The save runs even when no slot matches, as a graveyard has none
// recorded.
void ConstructionSite::StergeDinSalvare() {
  const std::string_view name = WithoutCloneSuffix(progress_.site().name());
  for (int slot = 1; slot <= kUnfinishedSlots; ++slot) {
    if (name == std::to_string(slot)) manager_.state.cladireNeterminata[slot] = 0;
  }
  manager_.SavePlayer();
}

}  // namespace dustwell
