#include "scenes/facilities/research_page.h"

#include <fmt/core.h>

#include "platform/base/numbers.h"
#include "scenes/colony/buildings.h"
#include "scenes/common/live_nodes.h"
#include "scenes/common/theme.h"

namespace dustwell {
namespace {

constexpr float kTileHeight = 50;
constexpr float kBadgeWidth = 19;
constexpr float kTileGap = 4;
constexpr float kDetailsHeight = 108;
constexpr Color kSilhouette = Color::Hex(0x9a8570).WithAlpha(0.55f);

/// Keeps the mark of the selection on the tile that was pressed last.
class TileSelection final : public Component {
 public:
  void MoveTo(Widget& tile) {
    if (chosen_) Highlight(*chosen_, false);
    chosen_ = &tile;
    Highlight(tile, true);
  }

 private:
  Widget* chosen_ = nullptr;
};

Sprite PictureOf(const Technology& technology) {
  for (const BuildingInfo& building : BuildingTypes()) {
    if (building.research == technology.flag) return PictureOf(building.type);
  }
  if (technology.flag == &ColonyState::cercetarePompaApa) return "buildings/generator_level_2";
  return fmt::format("icons/{}", technology.slug);
}

/// Icons fill their box to the edge, where buildings leave some ground around them.
Node TilePicture(const Sprite& sprite) { return Picture(sprite).Pad(sprite.starts_with("icons/") ? 5 : 0); }

Node TechnologyTile(const Technology& technology, CercetareAfiseaza& research, TileSelection& selection) {
  CercetareAfiseaza::TechnologyWidgets& widgets = research.technologies[technology.code];
  const Node known = Icon("check", 18).Anchor(kCenter).Hidden().Bind(widgets.knownMark).With<Image>([&](Image& tick) {
    widgets.newItemMarks.push_back(&tick.color);
  });
  const Node cost = Column({Icon("energy", 15), Number(FormatGeneral(technology.cost)).FontSize(13)})
                        .AlignItems(Align::Center)
                        .Anchor(kCenter);
  return Tile({TilePicture(widgets.picture).Grow(), Either(known, cost).Width(kBadgeWidth)})
      .Flows(Flow::Row)
      .Gap(0)
      .Pad(4, 3)
      .Height(kTileHeight)
      .Fill(palette::kEdge.WithAlpha(0.45f))
      .Does(fmt::format("CercetareAfiseaza.{}", technology.selector), [&] { research.Select(technology); })
      .With<Button>([&](Button& tile) {
        tile.actions.push_back({"", [&] { selection.MoveTo(tile); }});
      });
}

Node LockedTile(const Sprite& picture) {
  return Row({TilePicture(picture).Tint(kSilhouette).Grow(),
              Picture("icons/lock").Tint(palette::kEdge).Pad(2).Width(kBadgeWidth)})
      .AlignItems(Align::Stretch)
      .Pad(4, 3)
      .Height(kTileHeight)
      .Fill(palette::kWell)
      .Radius(8);
}

Node TierColumn(int tier, CercetareAfiseaza& research, TileSelection& selection) {
  Node open = Column().Gap(kTileGap).Justify(Align::Center);
  Node locked = open;
  for (const Technology& technology : kTechnologies) {
    if (technology.tier != tier) continue;
    const Sprite& picture = research.technologies[technology.code].picture = PictureOf(technology);
    open.Add(TechnologyTile(technology, research, selection));
    locked.Add(LockedTile(picture));
  }
  return Either(open.Bind(research.coloana[tier]), locked).Grow();
}

/// The last column: a star that lights when everything is researched.
Node Goal(CercetareAfiseaza& research) {
  return Either(Picture("icons/star_full").Bind(research.coloana[CercetareAfiseaza::kColumnCount]),
                Picture("icons/star_empty"))
      .Width(26);
}

Node Offer(CercetareAfiseaza& research, GameManager& manager) {
  const Node cost = Row({Caption("research.cost").OneLine(), Icon("energy", 22).Bind(research.imgResursa1),
                         Number().FontSize(18).Bind(research.txtResursa1)})
                        .Gap(4)
                        .Justify(Align::Center);
  const Node forSale = Column({cost,
                               TextButton("research.buy", Tone::Primary)
                                   .Does(Call<&CercetareAfiseaza::ButonCerceteaza>(research))
                                   .Bind(research.butonCerceteaza),
                               TextButton("energy.get")
                                   .Does("GoToEnergy", [&manager] { manager.panels.canvasMonetizare.Show(); })
                                   .Bind(research.BTNSpreEnergie)})
                           .Gap(6)
                           .Justify(Align::Center)
                           .Bind(research.txtResurseNecesare);
  const Node known = Column({Icon("check", 28).Tint(palette::kGood), Heading("research.known").Ink(palette::kGood)})
                         .AlignItems(Align::Center)
                         .Justify(Align::Center)
                         .Gap(4);
  return Either(forSale, known).Width(124);
}

Node Details(CercetareAfiseaza& research, GameManager& manager) {
  const Node bonus = Row({Icon("happiness", 18), Number().Ink(palette::kGood).Bind(research.happinessFigure)})
                         .Gap(3)
                         .Bind(research.happinessBonus);
  const Node title = Row({Title().FontSize(17).OneLine().Bind(research.name), bonus}).Gap(kGap);
  const Node words = Column({title, Text().Bind(research.description)}).Grow();
  const Node selected = Row({Picture().Size(72).Bind(research.imagineCladire), words, Offer(research, manager)})
                            .Gap(10)
                            .Hidden()
                            .Bind(research.fereastraCerceteaza);
  const Node invitation = Row({Icon("research", 36).Tint(palette::kMuted), Text("research.pick").Ink(palette::kMuted)})
                              .Gap(10)
                              .Justify(Align::Center);
  return Well({Either(selected, invitation).Grow()}).Pad(kGap, 2).Height(kDetailsHeight);
}

}  // namespace

Node ResearchPage(CercetareAfiseaza& research, GameManager& manager) {
  auto& selection = research.object().Add<TileSelection>();
  Node columns = Row().AlignItems(Align::Stretch).Gap(kTileGap).Grow();
  for (int tier = 1; tier <= kTierCount; ++tier) columns.Add(TierColumn(tier, research, selection));
  columns.Add(Goal(research));
  return Column({columns, Details(research, manager)}).Gap(kGap);
}

}  // namespace dustwell
