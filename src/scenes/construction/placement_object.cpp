#include "scenes/construction/placement_object.h"

#include "construction/buildables.h"
#include "core/tags.h"
#include "platform/scene/tap_area.h"
#include "scenes/colony/buildings.h"
#include "scenes/colony/layers.h"

namespace dustwell {
namespace {

/// Half the size of the pictures that mark the ground.
constexpr Vec2 kDrawnFootprint{1, 0.7f};
/// How far the mark reaches beyond the footprint, to be seen around the building.
constexpr Vec2 kMarkMargin{0.2f, 0.2f};
constexpr float kLikenessAlpha = 0.8f;

/// Takes in the tallest building and the handle, with room to spare.
constexpr Rect kGrip{{-1.8f, -3}, {4.8f, 5.6f}};
/// How far the widest picture reaches to either side of its position.
constexpr float kPictureHalfWidth = 1.1f;
/// How far a picture may rise above the roof that its building's tap area reaches, with a chimney or a flag.
constexpr float kAboveRoof = 0.6f;
/// The handle's picture, around the handle, as drawn by the art.
constexpr Rect kHandlePicture{{-1.2f, -0.56f}, {1.76f, 1.76f}};
constexpr int kAboveEverything = 100;

float RoofOf(BuildingType type) {
  const std::span<const BuildingLook> looks = BuildingLooks();
  return std::find_if(looks.begin(), looks.end(), [&](const BuildingLook& look) { return look.type == type; })->height;
}

/// The mark on the ground, the picture and the handle.
Rect ReachOf(BuildingType type, Vec2 marked) {
  const Vec2 handle = PreBuild::kOffsetFromPointer * -1 + kHandlePicture.origin;
  const Vec2 low{-std::max(marked.x, kPictureHalfWidth), std::min(-marked.y, handle.y)};
  const Vec2 high{std::max(kPictureHalfWidth, handle.x + kHandlePicture.size.x), RoofOf(type) + kAboveRoof};
  return {low, high - low};
}

SpriteRenderer& AddPicture(Object& parent, Sprite sprite, Vec2 place = {}) {
  return parent.CreateChild("Picture", place).Add<SpriteRenderer>(std::move(sprite), DrawLayer::Marker);
}

void MakePlacementObject(Object& object, BuildingType type, GameManager& manager, Switchable blockedNotice,
                         const std::function<void(bool)>& offerAccept) {
  const Vec2 footprint = FootprintOf(type);
  const Vec2 marked = footprint + kMarkMargin;
  SpriteRenderer& ground = AddPicture(object, "buildings/footprint_free");
  ground.object().scale = {marked.x / kDrawnFootprint.x, marked.y / kDrawnFootprint.y};
  AddPicture(object, PictureOf(type)).color = kWhite.WithAlpha(kLikenessAlpha);
  // The handle is where the pointer holds the building, so taking it there moves nothing.
  AddPicture(object, "effects/drag_handle", PreBuild::kOffsetFromPointer * -1);

  object.SetTag(tags::kPlacement);
  object.Add<TapArea>(kGrip, kAboveEverything);
  auto& collider =
      object.Add<Collider>(ColliderDef{.layer = layers::kPlacement, .halfSize = footprint, .trigger = true});
  object.Add<PreBuild>(manager, collider,
                       PreBuild::Look{ground, ground.sprite, "buildings/footprint_blocked", blockedNotice, offerAccept,
                                      ReachOf(type, marked)});
}

}  // namespace

void AddPlacementTemplates(ColonyScene& colony, BuildingsManager& placer, Switchable blockedNotice,
                           const std::function<void(bool)>& offerAccept) {
  for (const ContactLayer ground : {layers::kStructure, layers::kWorkplace, layers::kTower}) {
    colony.scene.contacts.Connect(layers::kPlacement, ground);
  }
  for (const Buildable& item : Buildables()) {
    Template& source = placer.PlacementTemplate(item.type);
    source.name = "Placement";
    source.Add([type = item.type, &manager = colony.manager, blockedNotice, offerAccept](Object& object) {
      MakePlacementObject(object, type, manager, blockedNotice, offerAccept);
    });
  }
}

}  // namespace dustwell
