#include "construction/placement.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "core/tags.h"
#include "core/totals.h"
#include "platform/engine/engine.h"
#include "platform/ui/canvases.h"

namespace dustwell {
namespace {

// How far left of the middle of the view, and how far below it, a placement object would like to appear.
constexpr float kFarthestStart = -4;
constexpr float kNearestStart = -0.7f;
/// The spots tried for a start lie this many to the height of the view apart.
constexpr float kStartsPerViewHeight = 48;
/// Keeps it off the very edge of the screen, as a share of the screen's height.
constexpr float kScreenMargin = 0.015f;
/// How much wider the view becomes, each time, when no spot in it is clear of the interface; and how often at most.
constexpr float kWidening = 1.1f;
constexpr int kMostWidenings = 4;

/// What takes up ground besides the buildings: sites, and the deposits that colonists gather from.
constexpr std::string_view kOtherBlockers[] = {tags::kSite, tags::kWoodDeposit, tags::kMetalDeposit};

bool Blocks(const Collider* other) { return BlocksPlacement(other->tag()); }

/// The pixels that a part of the world takes up on the screen.
Rect OnScreen(const Camera& camera, Rect world) {
  const Vec2 a = camera.WorldToScreen(world.origin);
  const Vec2 b = camera.WorldToScreen(world.End());
  const Vec2 low{std::min(a.x, b.x), std::min(a.y, b.y)};
  return {low, Vec2{std::max(a.x, b.x), std::max(a.y, b.y)} - low};
}

float Area(const Rect& r) { return std::max(r.size.x, 0.0f) * std::max(r.size.y, 0.0f); }

float CoveredArea(const Rect& shown, const std::vector<Rect>& covered) {
  float area = 0;
  for (const Rect& panel : covered) {
    const Vec2 low{std::max(shown.origin.x, panel.origin.x), std::max(shown.origin.y, panel.origin.y)};
    const Vec2 high{std::min(shown.End().x, panel.End().x), std::min(shown.End().y, panel.End().y)};
    area += Area({low, high - low});
  }
  return area;
}

/// A place to start at.
struct Spot {
  Vec2 position;
  float covered;  ///< Pixels of it that the interface hides.
  float distance;
};

/// Pixels of it that the interface hides at that spot, or nothing when some of it is off the screen.
std::optional<float> HiddenAt(const Camera& camera, Rect reach, const std::vector<Rect>& covered, Vec2 spot) {
  const Rect screen = Rect{{}, camera.viewport}.Inset(Vec2{1, 1} * camera.viewport.y * kScreenMargin);
  const Rect shown = OnScreen(camera, {spot + reach.origin, reach.size});
  if (!screen.Encloses(shown)) return std::nullopt;
  return CoveredArea(shown, covered);
}

/// Every spot from which all of it is on screen: those clear of the interface first, the nearest to `wanted` first.
std::vector<Spot> SpotsInView(const Camera& camera, Rect reach, const std::vector<Rect>& covered, Vec2 wanted) {
  const float pitch = 2 * camera.orthographicSize / kStartsPerViewHeight;
  const Vec2 corner = camera.ScreenToWorld({0, camera.viewport.y});
  const Vec2 across = camera.ScreenToWorld({camera.viewport.x, 0}) - corner;
  const int rows = static_cast<int>(across.y / pitch);
  const int columns = static_cast<int>(across.x / pitch);
  std::vector<Spot> spots;
  for (int row = 0; row <= rows; ++row) {
    for (int column = 0; column <= columns; ++column) {
      const Vec2 spot = corner + Vec2{static_cast<float>(column), static_cast<float>(row)} * pitch;
      if (const std::optional<float> hidden = HiddenAt(camera, reach, covered, spot)) {
        spots.push_back({spot, *hidden, Distance(spot, wanted)});
      }
    }
  }
  std::stable_sort(spots.begin(), spots.end(), [](const Spot& a, const Spot& b) {
    return std::pair(a.covered, a.distance) < std::pair(b.covered, b.distance);
  });
  return spots;
}

/// Of spots in their order: the first clear of the interface on free ground, if there is one; otherwise the one that
/// is least hidden.
template <typename IsFreeAt>
Vec2 BestOf(const std::vector<Spot>& spots, const IsFreeAt& isFreeAt) {
  for (const Spot& spot : spots) {
    if (spot.covered > 0) break;
    if (isFreeAt(spot.position)) return spot.position;
  }
  return spots.front().position;
}

}  // namespace

bool BlocksPlacement(std::string_view tag) {
  const auto types = BuildingTypes();
  return std::count(std::begin(kOtherBlockers), std::end(kOtherBlockers), tag) > 0 ||
         std::any_of(types.begin(), types.end(), [tag](const BuildingInfo& info) { return info.tag == tag; });
}

void BuildingsManager::Creaza(BuildingType type) {
  if (Object* earlier = scene().FindWithTag(tags::kPlacement)) earlier->Destroy();
  manager_.state.inConstructie = true;
  // Before the placement looks for a spot clear of the interface.
  manager_.ShowBuildersNote(JobsOnOffer(manager_.state));
  scene().Instantiate(PlacementTemplate(type), scene().camera.position);
}

bool PreBuild::SpotIsFree() const {
  const std::vector<Collider*> overlapping = footprint_.Overlapping();
  return std::none_of(overlapping.begin(), overlapping.end(), Blocks);
}

void PreBuild::Start() {
  const float dx = random().Real(kFarthestStart, kNearestStart);
  const float dy = random().Real(kFarthestStart, kNearestStart);
  MoveTo(StartingSpot(scene().camera.position + Vec2{dx, dy}));
  const Camera& camera = scene().camera;
  view_ = {camera.position, camera.orthographicSize, camera.viewport};
}

Vec2 PreBuild::StartingSpot(Vec2 wanted) {
  Camera& camera = scene().camera;
  const std::vector<Rect> covered = CoveredAreas(scene());
  std::vector<Spot> spots = SpotsInView(camera, look_.reach, covered, wanted);
  // Where the interface leaves too little room at this zoom, the view widens a little, as a pinch would.
  for (int widening = 0; widening < kMostWidenings && (spots.empty() || spots.front().covered > 0); ++widening) {
    camera.orthographicSize *= kWidening;
    spots = SpotsInView(camera, look_.reach, covered, wanted);
  }
  if (spots.empty()) return wanted;  // It is larger than the screen.
  return BestOf(spots, [this](Vec2 spot) { return IsFreeAt(spot); });
}

bool PreBuild::IsFreeAt(Vec2 spot) {
  MoveTo(spot);
  return SpotIsFree();
}

void PreBuild::Settle() {
  const Camera& camera = scene().camera;
  // A notice beside it will soon be gone, and lets a finger through to it meanwhile.
  const std::vector<Rect> covered = CoveredAreas(scene(), true);
  const Vec2 here = object().position;
  const std::optional<float> hidden = HiddenAt(camera, look_.reach, covered, here);
  if (hidden == 0.0f) return;
  const std::vector<Spot> spots = SpotsInView(camera, look_.reach, covered, here);
  if (spots.empty() || (hidden && *hidden <= spots.front().covered)) return;
  MoveTo(BestOf(spots, [this](Vec2 spot) { return IsFreeAt(spot); }));
}

void PreBuild::OnDrag() {
  heldThisStep_ = true;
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
  // A finger that lets go over the interface or at the screen's edge would leave it where it can't be seen, nor taken
  // again while the map doesn't pan: it comes out to the nearest spot where all of it is in view.
  // So does a zoom, or a turn of the screen, that leaves it partly out of view while no finger holds it.
  const Camera& camera = scene().camera;
  const View view{camera.position, camera.orthographicSize, camera.viewport};
  const bool viewChanged = std::exchange(view_, view) != view;
  const bool letGo = std::exchange(held_, std::exchange(heldThisStep_, false)) && !held_;
  if (letGo || (viewChanged && !held_)) Settle();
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
