/*
 * Puts together the head of a building's panel from the type alone: its slug picks the translated
 * name and purpose, and a recipe, if one is found under the type's code, adds a line with what a
 * batch takes and gives.
 */
#include "scenes/building_menu/introduction.h"

#include <fmt/core.h>

#include "agents/recipes.h"
#include "scenes/colony/buildings.h"
#include "scenes/common/theme.h"

namespace dustwell {
namespace {

constexpr float kPortraitSide = 76;

Node Portrait(BuildingType type) {
  return Stack({Picture(PictureOf(type))}).Size(kPortraitSide).Pad(4).Fill(palette::kSand).Radius(10);
}

Node Production(const Recipe& recipe) {
  Node line = Row({Caption("building_menu.batch").Grow()}).Gap(kGap);
  // A recipe that takes nothing shows just its product, with no arrow.
  if (!recipe.takes.empty()) line.Add(Price(recipe.takes)).Add(Icon("next", 14).Tint(palette::kAccent));
  return Well({line.Add(Price(recipe.gives))}).Pad(kGap, 4);
}

}  // namespace

Node Introduction(BuildingType type) {
  const std::string_view slug = InfoOf(type).slug;
  // The empty square after the title keeps it clear of the close button, which the side panel lays
  // over this corner.
  const Node name = Row({Title(fmt::format("building.{}", slug)).FontSize(19).Grow(), Stack().Size(kTapSize)}).Gap(4);
  const Node purpose = Caption(fmt::format("build.about.{}", slug));
  Node introduction =
      Column({Row({Portrait(type), Column({name, purpose}).Grow()}).AlignItems(Align::Start).Gap(10)}).Gap(5);
  if (const Recipe* recipe = FindRecipe(CodeOf(type))) introduction.Add(Production(*recipe));
  return introduction;
}

}  // namespace dustwell
