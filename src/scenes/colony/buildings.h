#pragma once

#include "scenes/colony/colony_scene.h"

namespace dustwell {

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
