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
  // A hold that began in this very step and ends in it too has no grip yet, and is too quick to be seen.
  if (engine().input().regripped) return;
  MoveTo(scene().camera.ScreenToWorld(engine().input().pointer) + grip_);
  if (FirstTime(misiuneCladire_)) {
    manager_.panels.PmutaCladirea.Hide();
    manager_.state.MmutaCladirea = true;
  }
}

void PreBuild::LateUpdate(float /*dt*/) {
  if (object().doomed()) return;
  // Wherever a new hold takes the building, it keeps that grip, and so follows the finger one to one.
  if (const Input& input = engine().input(); input.regripped) {
    // Where it went down, before any move in the same step.
    Vec2 held = input.pointer;
    for (const Touch& touch : input.touches) {
      if (touch.position == input.pointer) held = touch.position - touch.delta;
    }
    grip_ = object().position - scene().camera.ScreenToWorld(held);
  }
  const bool free = SpotIsFree();
  manager_.state.mergeConstruit = free;
  look_.sr.sprite = free ? look_.verde : look_.rosu;
  look_.blockedNotice.SetActive(!free);
  if (look_.offerAccept) look_.offerAccept(free);
}

void PreBuild::MoveTo(Vec2 spot) { manager_.state.pozitieConstructie = object().position = spot; }

}  // namespace dustwell
