#pragma once

#include "scenes/colony/colony_scene.h"

namespace dustwell {

/// How a finished building of one type stands on the map.
struct BuildingLook {
  BuildingType type;
  Vec2 footprint;  ///< Half the width and depth of the ground that it takes up, in world units.
  float height;    ///< How far its roof rises above its position, in world units: the top of its tap area.
};

/// One for each type, in the order of `BuildingTypes()`.
std::span<const BuildingLook> BuildingLooks();

/// The picture of a finished building, on the map and in menus.
Sprite PictureOf(BuildingType type);
/// Half the width and depth of the ground that it takes up.
Vec2 FootprintOf(BuildingType type);

/// Makes an object a thing that stands on the map: it is drawn, takes taps, and takes up ground.
SpriteRenderer& MakeStructure(Object& object, Sprite sprite, std::string_view tag, Vec2 footprint, float height,
                              ContactLayer layer);

/// Gives the template of each finished building its picture, tag, collider and tap area. Subsystems add the rest.
void AddBuildingTemplates(ColonyScene& colony);

}  // namespace dustwell
