#include "scenes/building_menu/introduction.h"

#include <fmt/core.h>

#include "scenes/colony/buildings.h"
#include "scenes/common/theme.h"

namespace dustwell {
namespace {

constexpr float kPortraitSide = 76;

struct Recipe {
  BuildingType type;
  Cost takes;
  Amount gives;
};
using enum Resource;
constexpr Recipe kRecipes[] = {
    {BuildingType::WoodOutpost, {}, {Wood, 0.6f}},
    {BuildingType::FoodOutpost, {}, {RawFood, 0.3f}},
    {BuildingType::MetalOutpost, {}, {Metal, 0.6f}},
    {BuildingType::SandPit, {}, {Sand, 0.6f}},
    {BuildingType::Canteen, {{RawFood, 0.3f}}, {Meals, 0.6f}},
    {BuildingType::Toolsmaker, {{Metal, 5}, {Wood, 3}}, {Tools, 1}},
    {BuildingType::Carpentry, {{Tools, 1}, {Wood, 3}, {Sand, 1}}, {Planks, 1}},
    {BuildingType::WeaponsWorkshop, {{Tools, 0.5f}, {Planks, 0.5f}, {Metal, 0.7f}}, {Weapons, 0.2f}},
};

Node Portrait(BuildingType type) {
  return Stack({Picture(PictureOf(type))}).Size(kPortraitSide).Pad(4).Fill(palette::kSand).Radius(10);
}

Node Production(const Recipe& recipe) {
  Node line = Row({Caption("building_menu.batch").Grow()}).Gap(kGap);
  if (!recipe.takes.empty()) line.Add(Price(recipe.takes)).Add(Icon("next", 14).Tint(palette::kAccent));
  return Well({line.Add(Quantity(recipe.gives.resource, recipe.gives.quantity))}).Pad(kGap, 4);
}

}  // namespace

Node Introduction(BuildingType type) {
  const std::string_view slug = InfoOf(type).slug;
  const Node name = Row({Title(fmt::format("building.{}", slug)).FontSize(19).Grow(), Stack().Size(kTapSize)}).Gap(4);
  const Node purpose = Caption(fmt::format("building_menu.about.{}", slug));
  Node introduction =
      Column({Row({Portrait(type), Column({name, purpose}).Grow()}).AlignItems(Align::Start).Gap(10)}).Gap(5);
  for (const Recipe& recipe : kRecipes)
    if (recipe.type == type) introduction.Add(Production(recipe));
  return introduction;
}

}  // namespace dustwell
