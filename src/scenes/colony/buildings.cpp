/*
 * Turns a table of footprints and roof heights into what a finished building needs on the map.
 * `AddBuildingTemplates` adds a part to the template of each type, and that part calls
 * `MakeStructure` with the type's picture, tag, look and contact layer. `MakeStructure` is also
 * open to other code, for things that stand on the map without being finished buildings.
 */
#include "scenes/colony/buildings.h"

#include "platform/scene/tap_area.h"
#include "scenes/colony/layers.h"
#include "shell/world_effects.h"

namespace dustwell {
namespace {

/// How far below its position a building's front wall meets the ground.
constexpr float kFrontWall = 0.3f;

// The two grounds that buildings take up: the small one of a hut or a tower, and the usual one.
constexpr Vec2 kNarrow{0.65f, 0.5f};
constexpr Vec2 kWide{0.9f, 0.6f};
// How high the roofs rise above the position, for the tap area: low buildings, the tall house, towers.
constexpr float kLow = 1.05f;
constexpr float kTall = 1.6f;
constexpr float kTower = 2.1f;

using enum BuildingType;

/// One for each type, in the order of the building types.
constexpr BuildingLook kLooks[] = {
    {.type = House1, .footprint = kNarrow, .height = kLow},
    {.type = House2, .footprint = kWide, .height = kLow},
    {.type = House3, .footprint = kWide, .height = kTall},
    {.type = Graveyard, .footprint = kWide, .height = kLow},
    {.type = Market, .footprint = kWide, .height = kLow},
    {.type = LookoutPost, .footprint = kNarrow, .height = kTower},
    {.type = Storage, .footprint = kWide, .height = kLow},
    {.type = WoodOutpost, .footprint = kWide, .height = kLow},
    {.type = FoodOutpost, .footprint = kWide, .height = kLow},
    {.type = MetalOutpost, .footprint = kWide, .height = kLow},
    {.type = SandPit, .footprint = kWide, .height = kLow},
    {.type = Canteen, .footprint = kWide, .height = kLow},
    {.type = Toolsmaker, .footprint = kWide, .height = kLow},
    {.type = Carpentry, .footprint = kWide, .height = kLow},
    {.type = Greenhouse, .footprint = kWide, .height = kLow},
    {.type = WeaponsWorkshop, .footprint = kWide, .height = kLow},
    {.type = DefenseTower, .footprint = kNarrow, .height = kTower},
    {.type = Tent, .footprint = kWide, .height = kLow},
};
// This checks the number of rows and not their order. `LookOf` finds a row by its position and
// never reads its `type`, so two swapped rows would still compile and trade their footprints and
// heights.
static_assert(std::size(kLooks) == kBuildingTypeCount);

const BuildingLook& LookOf(BuildingType type) { return kLooks[IndexOf(type)]; }

// The tower is tested first, so it gets its own layer whatever its `workplace` says.
ContactLayer LayerOf(const BuildingInfo& info) {
  if (info.type == BuildingType::DefenseTower) return layers::kTower;
  return info.workplace ? layers::kWorkplace : layers::kStructure;
}

}  // namespace

// House1 has lettered pictures, and the one ending in "_b" stands for it here; the others go by
// their slug alone.
Sprite PictureOf(BuildingType type) {
  return std::string("buildings/").append(InfoOf(type).slug).append(type == BuildingType::House1 ? "_b" : "");
}

std::span<const BuildingLook> BuildingLooks() { return kLooks; }

Vec2 FootprintOf(BuildingType type) { return LookOf(type).footprint; }

SpriteRenderer& MakeStructure(Object& object, Sprite sprite, std::string_view tag, Vec2 footprint, float height,
                              ContactLayer layer) {
  object.SetTag(tag);
  // The tower layer is the one whose collider isn't a trigger.
  object.Add<Collider>(ColliderDef{.layer = layer, .halfSize = footprint, .trigger = layer != layers::kTower});
  // The rectangle is a lower left corner and a size. For a wide, low building the corner is (-0.9,
  // -0.6) and the size (1.8, 0.6 + 1.05 = 1.65), so the top lies at 1.05, the height asked for.
  object.Add<TapArea>(Rect{footprint * -1, {2 * footprint.x, footprint.y + height}});
  auto& picture = object.Add<SpriteRenderer>(std::move(sprite));
  picture.front = kFrontWall;
  return picture;
}

void AddBuildingTemplates(ColonyScene& colony) {
  for (const BuildingInfo& info : BuildingTypes()) {
    // The part is kept in the template and may run long after this loop, so it captures the entry
    // of `BuildingTypes()` and not `colony`, which is gone before the first frame.
    colony.manager.BuildingTemplate(info.type).Add([&info](Object& building) {
      MakeStructure(building, PictureOf(info.type), info.tag, LookOf(info.type).footprint, LookOf(info.type).height,
                    LayerOf(info));
    });
  }
  // Added after the general part, because it needs the `SpriteRenderer` that `MakeStructure` puts
  // on the house.
  colony.manager.BuildingTemplate(BuildingType::House1).Add([](Object& house) {
    house.Add<SPRITEcladire>(
        *house.Get<SpriteRenderer>(),
        std::vector<Sprite>{"buildings/house1_a", "buildings/house1_b", "buildings/house1_c", "buildings/house1_d"});
  });
}

}  // namespace dustwell
