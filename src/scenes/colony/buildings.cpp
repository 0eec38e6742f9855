#include "scenes/colony/buildings.h"

#include "platform/scene/tap_area.h"
#include "scenes/colony/layers.h"
#include "shell/world_effects.h"

namespace dustwell {
namespace {

/// How far below its position a building's front wall meets the ground.
constexpr float kFrontWall = 0.3f;

float HeightOf(BuildingType type) {
  switch (type) {
    case BuildingType::LookoutPost:
    case BuildingType::DefenseTower:
      return 2.1f;
    case BuildingType::House3:
      return 1.6f;
    default:
      return 1.05f;
  }
}

ContactLayer LayerOf(const BuildingInfo& info) {
  if (info.type == BuildingType::DefenseTower) return layers::kTower;
  return info.workplace ? layers::kWorkplace : layers::kStructure;
}

}  // namespace

Sprite PictureOf(BuildingType type) {
  return std::string("buildings/").append(InfoOf(type).slug).append(type == BuildingType::House1 ? "_b" : "");
}

Vec2 FootprintOf(BuildingType type) {
  switch (type) {
    case BuildingType::House1:
    case BuildingType::LookoutPost:
    case BuildingType::DefenseTower:
      return {0.65f, 0.5f};
    default:
      return {0.9f, 0.6f};
  }
}

SpriteRenderer& MakeStructure(Object& object, Sprite sprite, std::string_view tag, Vec2 footprint, float height,
                              ContactLayer layer) {
  object.SetTag(tag);
  object.Add<Collider>(ColliderDef{.layer = layer, .halfSize = footprint, .trigger = layer != layers::kTower});
  object.Add<TapArea>(Rect{footprint * -1, {2 * footprint.x, footprint.y + height}});
  auto& picture = object.Add<SpriteRenderer>(std::move(sprite));
  picture.front = kFrontWall;
  return picture;
}

void AddBuildingTemplates(ColonyScene& colony) {
  for (const BuildingInfo& info : BuildingTypes()) {
    colony.manager.BuildingTemplate(info.type).Add([&info](Object& building) {
      MakeStructure(building, PictureOf(info.type), info.tag, FootprintOf(info.type), HeightOf(info.type),
                    LayerOf(info));
    });
  }
  colony.manager.BuildingTemplate(BuildingType::House1).Add([](Object& house) {
    house.Add<SPRITEcladire>(
        *house.Get<SpriteRenderer>(),
        std::vector<Sprite>{"buildings/house1_a", "buildings/house1_b", "buildings/house1_c", "buildings/house1_d"});
  });
}

}  // namespace dustwell
