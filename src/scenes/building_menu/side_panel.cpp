/*
 * Lays out a single panel that serves all building types. Its sections are put together once, and
 * each is bound to a widget in `menu.widgets`, through which the menu can show or fill it; nothing
 * here decides which of them suit a building. Taps go the other way, from the buttons to methods
 * of the menu. The first helpers give the sections one shape, an icon, a middle part and then the
 * controls, and demolition and the house upgrade pass through `AskFirst` before their operation
 * can run.
 */
#include "scenes/building_menu/side_panel.h"

#include "platform/base/numbers.h"
#include "scenes/building_menu/introduction.h"
#include "scenes/common/asking.h"
#include "scenes/common/live_nodes.h"
#include "scenes/common/price_tag.h"
#include "scenes/common/theme.h"

namespace dustwell {
namespace {

using Menu = CanvasMeniuCladire;

constexpr float kPanelWidth = 364;
// Shared by the service buttons and the hints that stand in for them, so that swapping one for the
// other leaves the text beside them as wide as before.
constexpr float kButtonWidth = 112;

/// One service: an icon, a heading over a detail, and what can be done. It is as high with a button as without, so
/// that nothing moves under the player's finger.
Node SectionOf(std::string_view icon, Node middle, Nodes controls) {
  Node line = Row({Icon(icon, 28), middle.Grow()}).Gap(kGap).MinSize(0, kTapSize);
  for (Node& control : controls) line.Add(std::move(control));
  return Well({line}).Pad(kGap, 4).Gap(5);
}

Node Section(std::string_view icon, Node heading, Node detail, Nodes controls = {}) {
  return SectionOf(icon, Column({std::move(heading), std::move(detail)}), std::move(controls));
}

/// A section whose action can't be undone: its button asks, and the confirming button takes the heading's place.
Node AskingSection(std::string_view icon, Node heading, Node detail, Node ask, std::string_view askName,
                   std::string_view confirmKey, const std::vector<Action>& actions) {
  Node confirm = ButtonOf({Heading(confirmKey).Centered()}, Tone::Danger).Height(kTapSize).DoesAll(actions);
  // `AskFirst` gives back two nodes that belong together: the place, which holds the heading or
  // the confirming button, and the control that asks. Both have to end up in the same section.
  auto [place, control] =
      AskFirst(Column({std::move(heading), std::move(detail)}), std::move(ask), askName, std::move(confirm));
  return SectionOf(icon, std::move(place), {std::move(control)});
}

Node Name(std::string_view key) { return Heading(key).OneLine(); }

Node ServiceButton(Node caption, Tone tone = Tone::Primary) {
  return ButtonOf({caption.Centered()}, tone).Pad(6, 0).Size(kButtonWidth, kTapSize);
}

/// Says why there is no button, in the place of one.
Node Hint(std::string_view icon, std::string_view key) {
  return Row({Icon(icon, 16).Tint(palette::kMuted), Caption(key).Grow()}).Gap(5).Size(kButtonWidth, kTapSize);
}

Node NeedsResearch() { return Hint("lock", "building_menu.needs_research"); }

Node Tally(TallyWidgets& tally) {
  // The same pair of figures serves workers, residents and stock, so the names of the bound fields
  // fit just some of these uses.
  return Figure({Number().FontSize(20).Bind(tally.numarAngajati), Number().Ink(palette::kMuted).Bind(tally.nrResurse)});
}

Node TallySection(std::string_view icon, std::string_view key, TallyWidgets& tally) {
  return Section(icon, Name(key), Bar(1, palette::kWater).Bind(tally.bar), {Tally(tally).Pad(4, 0)})
      .Bind(tally.section);
}

Node Workers(Menu& menu) {
  TallyWidgets& tally = menu.widgets.workers;
  // The note covers the bar for as long as it shows.
  Node note = Caption("building_menu.workers.full").Ink(palette::kAccent).OneLine().Fill(palette::kWell);
  // The note comes second in the stack, so it lies over the bar, and its fill hides what is
  // beneath. It starts hidden. The minimum height below holds the row at 20 whichever of the two
  // shows.
  Node detail =
      Stack({Row({Bar(1, palette::kAccent).Grow().Bind(tally.bar)}), note.Hidden().Bind(menu.widgets.maximAngajati)});
  return Section("jobs", Name("building_menu.workers"), detail.MinSize(0, 20),
                 {IconButton("minus").Does(Call<&Menu::AngajeazaOameniMinus>(menu)),
                  Tally(tally).Width(34).Justify(Align::Center),
                  IconButton("plus", Tone::Primary).Does(Call<&Menu::AngajeazaOameniPlus>(menu))})
      .Bind(tally.section);
}

Node Condition(Menu& menu, const ColonyState& colony) {
  ConditionWidgets& view = menu.widgets.condition;
  const Node heading =
      Row({Name("building_menu.condition"), Number().Ink(palette::kMuted).Bind(view.percentage)}).Gap(6);
  // The price and the word for an intact building are bound apart, so that the menu can put one in
  // the place of the other.
  const Node detail = Row({VaryingPrice(colony, view.showPrice, kRepairThreshold).Bind(view.price),
                           Caption("building_menu.intact").OneLine().Bind(view.intact)});
  const Node repair =
      ServiceButton(Heading("building_menu.repair")).Does(Call<&Menu::ReparaCladirea>(menu)).Bind(view.deReparat);
  // The condition bar is added to the section itself, after its line of icon, text and button, so
  // it doesn't take width from them.
  return Section("condition", heading, detail, {repair})
      .Add(ConditionBar().Height(7).Bind(view.sliderViata))
      .Bind(view.section);
}

Node CoolingSystem(Menu& menu, const ColonyState& colony) {
  CoolingWidgets& view = menu.widgets.cooling;
  const Node status = Row({Caption().OneLine().Bind(view.sistemRaciret),
                           FixedPrice(colony, kCoolingPrice).Bind(view.costuriSistemRacire)})
                          .Gap(kGap);
  // Install and switch on call the same method but are two buttons, as they differ in caption and
  // in what a tap puts at stake.
  const Node install = ServiceButton(Heading("building_menu.cooling.install"))
                           .Does(Call<&Menu::SistemRacireActiveaza>(menu))
                           .Bind(view.install);
  // Once installed, the same operation only switches it on, which costs nothing and may stand where Switch off was.
  Action switchOn = Call<&Menu::SistemRacireActiveaza>(menu);
  switchOn.stake = Stake::None;
  const Node activate = ServiceButton(Heading("building_menu.cooling.switch_on"))
                            .Does(std::move(switchOn))
                            .Bind(view.sistemRacireDezactivat);
  const Node deactivate = ServiceButton(Heading("building_menu.cooling.switch_off"), Tone::Plain)
                              .Does(Call<&Menu::SistemRacireDezactiveaza>(menu))
                              .Bind(view.sistemRacire);
  // These four are alternatives for one slot, each with its own binding. The layout counts on one
  // showing at a time: side by side they would need 4 × 112 = 448, more than the panel's width of
  // 364.
  return Section("cooling", Name("building_menu.cooling"), status,
                 {install, activate, deactivate, NeedsResearch().Bind(view.locked)})
      .Bind(view.section);
}

Node Upgrade(Menu& menu, const ColonyState& colony) {
  UpgradeWidgets& view = menu.widgets.upgrade;
  // Pulling the house down can't be undone, so the button asks first.
  Node confirm = ButtonOf({Heading("building_menu.upgrade.confirm").Centered()}, Tone::Primary)
                     .Height(kTapSize)
                     .Does(Call<&Menu::UpgradeCladire>(menu));
  // This calls `AskFirst` directly and not through `AskingSection`, because the confirming button
  // has the primary tone and the asking button needs a binding of its own, to make way for one of
  // the two hints below.
  auto [place, control] = AskFirst(Column({Name("building.house2"), FixedPrice(colony, kUpgradePrice)}),
                                   ServiceButton(Heading("building_menu.upgrade")), "AskUpgrade", std::move(confirm));
  return SectionOf("upgrade", std::move(place),
                   {control.Bind(view.upgradeCladire), NeedsResearch().Bind(view.locked),
                    Hint("storage", "building_menu.too_costly").Bind(view.tooCostly)})
      .Bind(view.section);
}

Node Extension(Menu& menu, const ColonyState& colony) {
  // The figure is made from the constant, so a new capacity shows here without a change to the
  // text.
  const Node gain =
      Row({Name("building_menu.extension"), Number("+" + FormatGeneral(kExtensionCapacity)).Ink(palette::kGood)})
          .Gap(5);
  const Node extend = ServiceButton(Heading("building_menu.extend")).Does(Call<&Menu::MaresteSpatiuDepozit>(menu));
  return Section("upgrade", gain, FixedPrice(colony, kExtensionPrice), {extend}).Bind(menu.widgets.upgradeDepozit);
}

Node Burial(Menu& menu, const ColonyState& colony) {
  BurialWidgets& view = menu.widgets.burial;
  // The heading has no key, as its text is left for the menu to fill in through `cimitirText`. The
  // section starts hidden, so it can't be seen before that.
  return Section("grave", Heading().OneLine().Bind(view.cimitirText), VaryingPrice(colony, view.showPrice),
                 {ServiceButton(Heading("building_menu.bury")).Does(Call<&Menu::IngroapaCadavre>(menu))})
      .Hidden()
      .Bind(view.cimitirCanvas);
}

Node NobodyToBury(Menu& menu) {
  // The counterpart of the burial section, bound separately. It has no second line, and the empty
  // stack fills the place of the detail that `Section` asks for.
  return Section("grave", Text("building_menu.nobody_to_bury"), Stack()).Bind(menu.widgets.burial.nobody);
}

Node Recycling(Menu& menu) {
  Node refund = Row().Gap(kGap);
  // The refund shown follows the table entry by entry, so a resource added to `kRecyclingRefund`
  // appears here by itself.
  for (const auto& [resource, quantity] : kRecyclingRefund) {
    refund.Add(Quantity(resource, Number("+" + FormatGeneral(quantity)).Ink(palette::kGood)));
  }
  return AskingSection("recycle", Name("building_menu.demolish"), refund,
                       ServiceButton(Heading("building_menu.recycle"), Tone::Danger), "AskRecycle",
                       "building_menu.recycle.confirm", {Call<&Menu::RecicleazaCladire>(menu)})
      .Bind(menu.widgets.recicleazaCladire);
}

Node Header(Menu& menu) {
  Node header = Stack();
  // All introductions lie on top of one another, and each is bound to the slot of its type, so the
  // menu can pick the one to show by `IndexOf`. Slots are filled by type and not by position in
  // `BuildingPanels()`, so the order of the panels doesn't matter.
  for (const BuildingPanel& panel : BuildingPanels()) {
    header.Add(Introduction(panel.type).Named(panel.name).Bind(menu.widgets.introductions[IndexOf(panel.type)]));
  }
  // The close button is added last, so that it lies above the introductions and takes the tap in
  // the corner that they leave free.
  return header.Add(IconButton("close").Does(Call<&Menu::InchideMeniuCladire>(menu)).WayOut().Anchor(kTopRight));
}

}  // namespace

Node BuildingSidePanel(Menu& menu, const ColonyState& colony) {
  // The order here is the order on screen. Sections that stand in for each other, such as the two
  // about burial, are neighbours, so that changing from one to the other doesn't move the rest
  // around.
  Node panel = Panel({Header(menu), Workers(menu),
                      TallySection("housing", "building_menu.residents", menu.widgets.oameniInCladire),
                      TallySection("storage", "building_menu.stock", menu.widgets.stock), Extension(menu, colony),
                      Burial(menu, colony), NobodyToBury(menu), Condition(menu, colony), CoolingSystem(menu, colony),
                      Upgrade(menu, colony), Recycling(menu)});
  // The setters change the node in place, so their result can be dropped here.
  panel.Gap(5).Pad(10).Width(kPanelWidth).Anchor(kTopRight);
  return UnderStocks(Stack({panel}).Pad(4, 1));
}

}  // namespace dustwell
