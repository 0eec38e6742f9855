#include "construction/placement.h"

#include <algorithm>

#include "core/tags.h"
#include "platform/engine/engine.h"

namespace dustwell {
namespace {

// How far left of the middle of the view, and how far below it, a placement object appears.
constexpr float kFarthestStart = -4;
constexpr float kNearestStart = -0.7f;

/// What takes up ground besides the buildings: sites, and the deposits that colonists gather from.
constexpr std::string_view kOtherBlockers[] = {tags::kSite, tags::kWoodDeposit, tags::kMetalDeposit};

bool Blocks(const Collider* other) { return BlocksPlacement(other->tag()); }

}  // namespace

bool BlocksPlacement(std::string_view tag) {
  return std::ranges::count(kOtherBlockers, tag) > 0 ||
         std::ranges::any_of(BuildingTypes(), [tag](const BuildingInfo& info) { return info.tag == tag; });
}

void BuildingsManager::Creaza(BuildingType type) {
  if (Object* earlier = scene().FindWithTag(tags::kPlacement)) earlier->Destroy();
  manager_.state.inConstructie = true;
  scene().Instantiate(PlacementTemplate(type), scene().camera.position);
}

bool PreBuild::SpotIsFree() const { return std::ranges::none_of(footprint_.Overlapping(), Blocks); }

void PreBuild::Start() {
  const float dx = random().Real(kFarthestStart, kNearestStart);
  const float dy = random().Real(kFarthestStart, kNearestStart);
  MoveTo(scene().camera.position + Vec2{dx, dy});
}

void PreBuild::OnDrag() {
  MoveTo(scene().camera.ScreenToWorld(engine().input().pointer) + kOffsetFromPointer);
  if (FirstTime(misiuneCladire_)) {
    manager_.panels.PmutaCladirea.Hide();
    manager_.state.MmutaCladirea = true;
  }
}

void PreBuild::LateUpdate(float /*dt*/) {
  if (object().doomed()) return;
  const bool free = SpotIsFree();
  manager_.state.mergeConstruit = free;
  look_.sr.sprite = free ? look_.verde : look_.rosu;
  look_.blockedNotice.SetActive(!free);
}

void PreBuild::MoveTo(Vec2 spot) { manager_.state.pozitieConstructie = object().position = spot; }

}  // namespace dustwell
