/*
 * Builds the key to the stocks bar and the invisible button over the bar that opens it. Opening
 * takes the menu lock and then shows the panel; a second tap on the bar lands on the panel's own
 * copy of that button, which gives the lock back and puts the panel away. The panel also leads on
 * to the construction menu through the actions passed in.
 */
#include "scenes/construction/resources_panel.h"

#include <fmt/core.h>

#include "scenes/common/theme.h"
#include "scenes/construction/building_card.h"

namespace dustwell {
namespace {

/// The text that names what yields each resource.
constexpr std::pair<Resource, std::string_view> kSources[] = {
    {Resource::Water, "building.generator"},
    {Resource::RawFood, "resources.food_source"},
    {Resource::Meals, "building.canteen"},
    {Resource::Wood, "resources.wood_source"},
    {Resource::Planks, "building.carpentry"},
    {Resource::Metal, "resources.metal_source"},
    {Resource::Sand, "building.sand_pit"},
    {Resource::Tools, "building.toolsmaker"},
    {Resource::Weapons, "building.weapons_workshop"},
    {Resource::Energy, "resources.energy_source"},
};

// Each entry joins the resource's icon and name with the caption of its source. Ten sources in two
// columns make five rows, so an eleventh would add a row to a window that is already tight.
Node Sources() {
  // Tight, so that ten entries of two lines fit at 4:3 even in Urdu's tall letters.
  Node entries = Grid(2).Gap(3);
  for (const auto& [resource, source] : kSources) {
    const Nodes lines{Heading(fmt::format("resource.{}", InfoOf(resource).slug)), Caption(source)};
    entries.Add(Well({CardFace(Picture(IconOf(resource)).Size(34), lines)}).Pad(kGap, 0));
  }
  return entries;
}

/// Makes a button of the stocks bar.
Node OverStocks(Node button) { return Column({button.Height(kTapSize)}); }

}  // namespace

void AddResourcesPanel(ColonyScene& colony, MeniuPrinAfiseazaBtn& menu, OpresteClickAltele& lock,
                       const std::vector<Action>& openConstruction) {
  const Node close = IconButton("close").Does(Call<&MeniuPrinAfiseazaBtn::AscudeMeniuriResurse>(menu));
  // The lock is not given back first, as these actions open the construction menu whoever holds
  // it.
  const Node build = TextButton("build.title", Tone::Primary, "build").DoesAll(openConstruction);
  const Node window = Dialog(560, Title("resources.title"), close, {Sources(), build}).Anchor(kTop);
  // A second tap on the stocks puts the panel away again.
  const Node stocks = Dismissing(Pressable().Does(Call<&OpresteClickAltele::InchideMeniuCanvas>(lock)));
  // OverStocks gives this button the same height as the one on the HUD, so both taps fall on the
  // same spot.
  Stack({ModalUnderStocks(window), OverStocks(stocks)})
      .Hidden()
      .Bind(menu.meniuResurse)
      .BuildIn(NewCanvas(colony.scene, "ResourcesPanel", CanvasOrder::Menus));
}

// The handle meniuResurse is read at the tap and not here, so the panel may be built before or
// after this button.
Switchable AddResourcesButton(ColonyScene& colony, MeniuPrinAfiseazaBtn& menu, OpresteClickAltele& lock) {
  const Node stocks =
      Pressable().Does(Call<&OpresteClickAltele::DeschideMeniuCanvas>(lock)).Does("OpenResources", [&menu] {
        menu.meniuResurse.Show();
      });
  return &OverStocks(stocks).BuildIn(NewCanvas(colony.scene, "ResourcesButton", CanvasOrder::Hud));
}

}  // namespace dustwell
