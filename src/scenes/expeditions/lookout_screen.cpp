/*
 * Builds the lookout post's window as two views in one stack. Without a team it shows the cost and
 * the button that forms one; with a team, which starts hidden, the button to the map. Both are
 * bound to a MeniuExplorare, while the map button arrives ready-made with the caller's actions.
 */
#include "scenes/common/live_nodes.h"
#include "scenes/common/price_tag.h"
#include "scenes/expeditions/screens.h"

namespace dustwell {
namespace {

Node TeamCost(MeniuExplorare& menu, const ColonyState& colony) {
  const Node size = Number(std::to_string(kTeamSize));
  const Node members =
      Row({Icon("colonists", 22), Either(Node(size).Ink(palette::kBad).Bind(menu.tooFewColonists), size)}).Gap(3);
  const Node cost =
      Row({members, FixedPrice(colony, kTeamCost, kTeamThreshold).Gap(16)}).Gap(16).Justify(Align::Center);
  return Well({Heading("lookout.cost").Centered(), cost, Caption("lookout.cost.note").Centered()});
}

// Button and shortage text share one line of fixed height, so the window doesn't move when one
// replaces the other.
Node Offer(MeniuExplorare& menu) {
  const Node form = TextButton("lookout.form", Tone::Primary, "colonists")
                        .Does(Call<&MeniuExplorare::CerceteazaExploratoriBTN>(menu))
                        .Bind(menu.CreazaEchipaBTN);
  const Node shortage = Text("lookout.short").Centered().Ink(palette::kBad);
  return Either(form, shortage).Height(kTapSize);
}

Node WithoutTeam(MeniuExplorare& menu, const ColonyState& colony) {
  const Node view = Row({Illustration("expedition/place_our_colony").Width(230),
                         Text("lookout.no_team").Grow().Bind(menu.textInfoNuSuntExploratori)});
  return Column({Node(view).AlignItems(Align::Stretch).Gap(14).Grow(), TeamCost(menu, colony), Offer(menu)})
      .Gap(kGap)
      .Bind(menu.fereastraCerceteazaExploratori);
}

Node WithTeam(MeniuExplorare& menu, Node mapButton) {
  return Column(
             {Illustration("expedition/result_onward").Grow(), Text("lookout.team").Centered(), std::move(mapButton)})
      .Gap(kGap)
      .Hidden()
      .Bind(menu.textInfoSuntExploratori);
}

}  // namespace

Node LookoutWindow(MeniuExplorare& menu, const ColonyState& colony, Node mapButton) {
  return ModalUnderStocks(
      Dialog(520, Title("building.lookout_post"), IconButton("close").Does(Call<&MeniuExplorare::InchideMeniul>(menu)),
             {Stack({WithoutTeam(menu, colony), WithTeam(menu, std::move(mapButton))}).MinSize(0, 276)}));
}

}  // namespace dustwell
