#include "construction/confirm_cancel.h"

#include "construction/buildables.h"
#include "construction/placement.h"
#include "core/building_slots.h"
#include "core/tags.h"
#include "platform/scene/scene.h"

namespace dustwell {
namespace {

constexpr float kBuildersCalled = 2;

}  // namespace

void ConfirmCancelBuild::Construieste(BuildingType type) {
  ColonyState& state = manager_.state;
  const std::optional<Vec2> spot = FreeSpot();
  if (spot && JudgeBuilding(state, type) == Verdict::Allowed) {
    Pay(state, InfoOf(type).cost);
    if (type == BuildingType::Graveyard) {
      StartGraveyard(*spot);
    } else {
      StartSite(type, *spot);
    }
  }
  if (type != BuildingType::Graveyard) state.numarConstructori = kBuildersCalled;
  AnuleazaConstructiaCasa1();
}

Refusal ConfirmCancelBuild::ConfirmRefusal(BuildingType type) const {
  // With no placement, or one in the way, there is nothing to refuse: the button can't be pressed then.
  if (!FreeSpot()) return std::nullopt;
  const Verdict verdict = JudgeBuilding(manager_.state, type);
  if (verdict == Verdict::Allowed) return std::nullopt;
  return ReasonOf(verdict);
}

void ConfirmCancelBuild::AnuleazaConstructiaCasa1() {
  manager_.state.inConstructie = false;
  if (Object* placement = scene().FindWithTag(tags::kPlacement)) placement->Destroy();
}

std::optional<Vec2> ConfirmCancelBuild::FreeSpot() const {
  const Object* placement = scene().FindWithTag(tags::kPlacement);
  if (!placement || !placement->Get<PreBuild>()->SpotIsFree()) return std::nullopt;
  return placement->position;
}

void ConfirmCancelBuild::StartSite(BuildingType type, Vec2 spot) {
  manager_.CreateSite(type, SalveazaInCazCaInchideJocul(type, spot), spot);
  if (type == BuildingType::House1) AdvanceTutorial();
  if (CountsAsTower(type)) manager_.state.numarDefenseTower += 1;
  // Last, so that no save holds the payment without what it bought.
  manager_.SavePlayer();
}

void ConfirmCancelBuild::StartGraveyard(Vec2 spot) {
  manager_.state.Rfericire += kGraveyardHappiness;
  manager_.state.existaCimitir = true;
  manager_.panels.Pcimitir.Hide();
  // This site needs no work: it completes within the frame, and saves payment and graveyard together.
  scene().Instantiate(manager_.SiteTemplate(BuildingType::Graveyard), spot);
}

int ConfirmCancelBuild::SalveazaInCazCaInchideJocul(BuildingType type, Vec2 spot) {
  return RecordUnfinishedBuilding(manager_.state, type, spot).value();
}

void ConfirmCancelBuild::AdvanceTutorial() {
  if (!FirstTime(manager_.state.MtreiCase)) return;
  manager_.panels.p3case.Hide();
  if (!manager_.state.MadunaLemne) misiuneaAdunaLemne_.Show();
}

}  // namespace dustwell
