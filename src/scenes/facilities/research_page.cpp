/*
 * Builds the research page: a column of tiles for each tier, a goal star, and a panel with the
 * details of the selected technology. Building the nodes also fills the widget handles in
 * `research`, through which the page is updated later. Pressing a tile both selects its technology
 * and moves the highlight, which `TreeFocus` keeps. The same component widens the current tier's
 * column when `research` calls `showCurrentTier`, so that callback needs the finished page.
 */
#include "scenes/facilities/research_page.h"

#include <fmt/core.h>

#include "platform/base/numbers.h"
#include "scenes/colony/buildings.h"
#include "scenes/common/live_nodes.h"
#include "scenes/facilities/facility_screen.h"

namespace dustwell {
namespace {

// Open and locked tiles share this height, so a column keeps its layout when its tier opens.
constexpr float kTileHeight = 50;
constexpr float kTilePictureWidth = 42;
constexpr float kCostWidth = 19;
constexpr float kTileGap = 4;
constexpr float kDetailsHeight = 108;
/// The column that is being researched is this many times as wide as another.
constexpr float kCurrentColumnShare = 4;
constexpr Color kSilhouette = Color::Hex(0x9a8570).WithAlpha(0.55f);

/// Keeps the eye on what matters: it marks the tile that was pressed last, and widens the column that is being
/// researched to make room for its names.
class TreeFocus final : public Component {
 public:
  // Bound while the page is built. `Widen` follows every pointer in both lists, so it must not run
  // earlier.
  Numbered<Widget*, kTierCount> columns;
  Numbered<Widget*, kTechnologyCount> names;

  void Mark(Widget& tile) {
    // The old mark goes before the new one comes, so pressing the same tile twice leaves it
    // highlighted. Before the first press there is nothing to clear.
    if (marked_) Highlight(*marked_, false);
    marked_ = &tile;
    Highlight(tile, true);
  }

  void Widen(int current) {
    // Tiers count from 1. With `current` at 2, column 2 grows by 4 and the others by 1, and just
    // the names of tier 2 are shown. A number that fits no tier leaves the columns equal and hides
    // all the names.
    for (int tier = 1; tier <= kTierCount; ++tier)
      columns[tier]->style.grow = tier == current ? kCurrentColumnShare : 1;
    for (const Technology& technology : kTechnologies) names[technology.code]->SetActive(technology.tier == current);
  }

 private:
  Widget* marked_ = nullptr;
};

Sprite PictureOf(const Technology& technology) {
  // The first building that needs the technology lends its picture. The water pump technology has
  // a picture of its own, and what is left falls back to the icon named by its slug.
  for (const BuildingInfo& building : BuildingTypes()) {
    if (building.research == technology.flag) return PictureOf(building.type);
  }
  if (technology.flag == &ColonyState::cercetarePompaApa) return "buildings/generator_level_2";
  return fmt::format("icons/{}", technology.slug);
}

/// Icons fill their box to the edge, where buildings leave some ground around them.
Node TilePicture(const Sprite& sprite) { return Picture(sprite).Pad(sprite.starts_with("icons/") ? 5 : 0); }

/// A small picture on a dark disc, in the corner of a tile.
Node Badge(Node icon) {
  return Stack({icon.Size(13).Anchor(kCenter)}).Size(18).Radius(9).Fill(palette::kWell).Anchor(kBottomRight);
}

/// The technology's cost, or a tick once it is known.
Node Standing(const Technology& technology, CercetareAfiseaza::TechnologyWidgets& widgets) {
  // The tick's colour joins the new item marks, so it is tinted along with the construction
  // buttons.
  const Node tick = Icon("check").With<Image>([&](Image& built) { widgets.newItemMarks.push_back(&built.color); });
  const Node cost = Column({Icon("energy", 15), Number(FormatGeneral(technology.cost)).FontSize(13)})
                        .AlignItems(Align::Center)
                        .Width(kCostWidth)
                        .Anchor(kRight);
  return Either(Badge(tick).Hidden().Bind(widgets.knownMark), cost);
}

/// A tap on either tile of a technology, open or locked, shows it in the details.
Node Selecting(Node tile, const Technology& technology, CercetareAfiseaza& research, TreeFocus& focus) {
  // Both actions keep references after this returns, so `technology` must be an entry of the
  // lasting table and not a local copy.
  return tile.Does(fmt::format("CercetareAfiseaza.{}", technology.selector), [&] { research.Select(technology); })
      .With<Button>([&](Button& built) {
        built.actions.push_back({"", [&] { focus.Mark(built); }});
      });
}

Node TechnologyTile(const Technology& technology, CercetareAfiseaza& research, TreeFocus& focus) {
  CercetareAfiseaza::TechnologyWidgets& widgets = research.technologies[technology.code];
  // The empty stack is as wide as the cost, which lies over the tile's right edge, and keeps the
  // name from running under it. It belongs to the name's row, so it goes when the name is hidden
  // and the picture can take the middle of a narrow column.
  const Node name =
      Row({Heading(fmt::format("building.{}", technology.slug)).FontSize(14).Grow(), Stack().Width(kCostWidth)})
          .Grow()
          .Bind(focus.names[technology.code]);
  const Node face = Row({TilePicture(widgets.picture).Width(kTilePictureWidth), name})
                        .AlignItems(Align::Stretch)
                        .Justify(Align::Center)
                        .Gap(6);
  return Selecting(Tile({face, Standing(technology, widgets)})
                       .Flows(Flow::Stack)
                       .Pad(4, 3)
                       .Height(kTileHeight)
                       .Fill(palette::kEdge.WithAlpha(0.45f)),
                   technology, research, focus);
}

Node LockedTile(const Technology& technology, CercetareAfiseaza& research, TreeFocus& focus) {
  const Sprite& picture = research.technologies[technology.code].picture;
  return Selecting(Tile({TilePicture(picture).Tint(kSilhouette), Badge(Icon("lock").Tint(palette::kEdge))})
                       .Flows(Flow::Stack)
                       .Pad(4, 3)
                       .Height(kTileHeight),
                   technology, research, focus);
}

Node TierColumn(int tier, CercetareAfiseaza& research, TreeFocus& focus) {
  Node open = Column().Gap(kTileGap).Justify(Align::Center);
  // Taken while the column is still empty: both versions get the same gap and alignment, and then
  // tiles of their own.
  Node locked = open;
  for (const Technology& technology : kTechnologies) {
    if (technology.tier != tier) continue;
    // Has to come before the two tiles, which read the picture from here.
    research.technologies[technology.code].picture = PictureOf(technology);
    open.Add(TechnologyTile(technology, research, focus));
    locked.Add(LockedTile(technology, research, focus));
  }
  // `research` gets the open version, to switch between it and the locked one. `focus` gets the
  // wrapper around both, so the width applies whichever of them is showing.
  return Either(open.Bind(research.coloana[tier]), locked).Grow().Bind(focus.columns[tier]);
}

/// The last column: a star that lights when everything is researched.
Node Goal(CercetareAfiseaza& research) {
  // The star sits in the same list as the tiers' open columns, so it can be lit in the way that a
  // tier is opened.
  return Either(Picture("icons/star_full").Bind(research.coloana[CercetareAfiseaza::kColumnCount]),
                Picture("icons/star_empty"))
      .Width(26);
}

Node Offer(CercetareAfiseaza& research, GameManager& manager) {
  const Node cost = Row({Caption("research.cost").OneLine(), Icon("energy", 22).Bind(research.imgResursa1),
                         Number().FontSize(18).Bind(research.txtResursa1)})
                        .Gap(4)
                        .Justify(Align::Center);
  // The button heads the column, above the spot of the HUD button that opens the window.
  const Node forSale = Column({TextButton("research.buy", Tone::Primary)
                                   .Does(Call<&CercetareAfiseaza::ButonCerceteaza>(research))
                                   .Bind(research.butonCerceteaza),
                               GetEnergyButton(manager).Bind(research.BTNSpreEnergie),
                               Row({Icon("lock", 18).Tint(palette::kMuted), Caption("research.locked").Grow()})
                                   .Gap(4)
                                   .Bind(research.lockedNote),
                               cost})
                           .Gap(6)
                           .Justify(Align::Start)
                           .Bind(research.txtResurseNecesare);
  const Node known = Column({Icon("check", 28).Tint(palette::kGood), Heading("research.known").Ink(palette::kGood)})
                         .AlignItems(Align::Center)
                         .Justify(Align::Center)
                         .Gap(4);
  return Either(forSale, known).Width(148);
}

Node Details(CercetareAfiseaza& research, GameManager& manager) {
  const Node bonus = Row({Icon("happiness", 18), Number().Ink(palette::kGood).Bind(research.happinessFigure)})
                         .Gap(3)
                         .Bind(research.happinessBonus);
  const Node title = Row({Title().FontSize(17).OneLine().Bind(research.name), bonus}).Gap(kGap);
  const Node words = Column({title, Text().Bind(research.description)}).Grow();
  // Hidden until a technology is picked, which leaves the invitation in its place.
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
  // The component lives on the same object as `research`, so the callback's reference to it lasts
  // as long as the object does.
  auto& focus = research.object().Add<TreeFocus>();
  research.showCurrentTier = [&focus](int tier) { focus.Widen(tier); };
  Node columns = Row().AlignItems(Align::Stretch).Gap(kTileGap).Grow();
  for (int tier = 1; tier <= kTierCount; ++tier) columns.Add(TierColumn(tier, research, focus));
  columns.Add(Goal(research));
  return Column({columns, Details(research, manager)}).Gap(kGap);
}

}  // namespace dustwell
