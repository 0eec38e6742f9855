#include "scenes/construction/resources_panel.h"

#include <fmt/core.h>

#include "building_menu/menu_openers.h"
#include "scenes/common/theme.h"
#include "scenes/construction/building_card.h"

namespace dustwell {
namespace {

/// The text that names what yields each resource.
constexpr std::pair<Resource, std::string_view> kSources[] = {
    {Resource::Water, "building.generator"},
    {Resource::RawFood, "building.food_outpost"},
    {Resource::Meals, "building.canteen"},
    {Resource::Wood, "building.wood_outpost"},
    {Resource::Planks, "building.carpentry"},
    {Resource::Metal, "building.metal_outpost"},
    {Resource::Sand, "building.sand_pit"},
    {Resource::Tools, "building.toolsmaker"},
    {Resource::Weapons, "building.weapons_workshop"},
    {Resource::Energy, "resources.energy_source"},
};

}  // namespace

void AddResourcesPanel(ColonyScene& colony, MeniuPrinAfiseazaBtn& menu, const std::vector<Action>& openConstruction) {
  Node entries = Grid(2).Gap(5);
  for (const auto& [resource, source] : kSources) {
    const Nodes lines{Heading(fmt::format("resource.{}", InfoOf(resource).slug)), Caption(source)};
    entries.Add(Well({CardFace(Picture(IconOf(resource)).Size(34), lines)}).Pad(kGap, 3));
  }
  const Node close = IconButton("close").Does(Call<&MeniuPrinAfiseazaBtn::AscudeMeniuriResurse>(menu));
  const Node build = TextButton("build.title", Tone::Primary, "build").DoesAll(openConstruction);
  ModalUnderStocks(Dialog(560, Title("resources.title"), close, {entries, build}).Anchor(kTop))
      .Hidden()
      .Bind(menu.meniuResurse)
      .BuildIn(NewCanvas(colony.scene, "ResourcesPanel", CanvasOrder::Menus));
}

Switchable AddResourcesButton(ColonyScene& colony, MeniuPrinAfiseazaBtn& menu) {
  auto& lock = colony.manager.object().Add<OpresteClickAltele>(colony.manager.state);
  const Node button = Pressable()
                          .Height(kTapSize)
                          .Does(Call<&OpresteClickAltele::DeschideMeniuCanvas>(lock))
                          .Does("OpenResources", [&menu] { menu.meniuResurse.Show(); });
  return &Column({button}).BuildIn(NewCanvas(colony.scene, "ResourcesButton", CanvasOrder::Hud));
}

}  // namespace dustwell
