/*
 * Builds the panel on which a placement is accepted or cancelled, and gives for each building type
 * the actions that begin one. Those actions run the affordability check for the type, have the
 * placer start the placement, and then open the panel. PlacementScreen switches the panel and the
 * HUD buttons to opposite states, while the check switches the notices, summaries and accept
 * buttons through the handles bound here. Each button that ends a placement closes the screen
 * after its own work.
 */
#include "scenes/construction/placement_screen.h"

#include <fmt/core.h>

#include "construction/affordability_check.h"
#include "construction/confirm_cancel.h"
#include "scenes/common/theme.h"
#include "scenes/construction/building_card.h"
#include "scenes/construction/placement_object.h"

namespace dustwell {
namespace {

/// Puts the placement panel up and takes it down, with everything that goes with it.
class PlacementScreen final : public Component {
 public:
  PlacementScreen(GameManager& manager, std::vector<Switchable> hudButtons)
      : manager_(manager), hudButtons_(std::move(hudButtons)) {}

  Switchable panel;
  Switchable blockedNotice;
  std::vector<Button*> accepts;  ///< One for each type; shown disabled while the spot is taken.

  // The last action of a choice, so that the check and the placer have had their turn before the
  // panel shows.
  void Open() {
    SetShown(true);
    manager_.DeschideMeniu();
  }

  void Close() {
    SetShown(false);
    manager_.InchideMeniu();
  }

 private:
  // One flag drives both sides: the panel follows it and the HUD buttons take its opposite.
  // PmutaCladirea shows only with the panel up and state.MmutaCladirea unset, and hiding switches
  // it off whatever that state says.
  void SetShown(bool shown) const {
    panel.SetActive(shown);
    manager_.panels.PmutaCladirea.SetActive(shown && !manager_.state.MmutaCladirea);
    for (const Switchable& buttons : hudButtons_) buttons.SetActive(!shown);
  }

  GameManager& manager_;
  std::vector<Switchable> hudButtons_;
};

Node Notice(std::string_view key, Switchable& reference) {
  return Row({Icon("alert", 20), Text(key).FontSize(14).Ink(palette::kBad).Grow()}).Gap(6).Hidden().Bind(reference);
}

/// Why the building can't go up, above what it is. The panel grows upwards, so its buttons never move.
Nodes Information(PlacementScreen& screen, PoateFiConstruit& check, const ColonyState& state) {
  using enum Verdict;
  // Each reason is paired by hand with the notice that the check shows for that verdict, so a
  // mixed pair would give the player the wrong reason. The blocked notice alone belongs to the
  // screen, since it depends on the spot and not on the check.
  Nodes lines{
      Notice("build.blocked", screen.blockedNotice),        Notice(ReasonOf(TooDear), check.tooDearNotice),
      Notice(ReasonOf(OnlyOne), check.onlyOneNotice),       Notice(ReasonOf(TowerLimit), check.DefenseTowerMaxim),
      Notice(ReasonOf(ColonyFull), check.colonyFullNotice), Notice(ReasonOf(TooManySites), check.tooManySitesNotice)};
  // A hidden summary for each type, kept under the type's own index, so that the one being placed
  // can be shown alone.
  for (const Buildable& item : Buildables()) {
    lines.push_back(BuildingSummary(item.type, state).Hidden().Bind(check.offers[IndexOf(item.type)].summary));
  }
  return lines;
}

// One row holds Cancel, an accept button for each type and the way to the exchange. All but Cancel
// start hidden, and the check's handles decide which of them joins it.
Node Buttons(PlacementScreen& screen, PoateFiConstruit& check, ConfirmCancelBuild& builder,
             const Action& openExchange) {
  const Action cancel = Call<&ConfirmCancelBuild::AnuleazaConstructiaCasa1>(builder);
  const Action close = Call<&PlacementScreen::Close>(screen);

  Node buttons = Row({TextButton("common.cancel").Grow(2).Does(cancel).Does(close).WayOut()}).Gap(kGap);
  // The accept actions keep a reference to `item` after this function returns, so the entries of
  // Buildables() have to outlive the buttons.
  for (const Buildable& item : Buildables()) {
    buttons.Add(TextButton("build.accept", Tone::Primary, "check")
                    .Grow(3)
                    .Does({fmt::format("ConfirmCancelBuild.{}", item.confirm),
                           [&builder, &item] { builder.Construieste(item.type); }, Stake::Costs,
                           [&builder, &item] { return builder.ConfirmRefusal(item.type); }})
                    .Does(close)
                    .With<Button>([&screen](Button& accept) { screen.accepts.push_back(&accept); })
                    .Hidden()
                    .Bind(check.offers[IndexOf(item.type)].accept));
  }
  // The order matters: the offer is given up, the placement is cancelled, and Close hands back the
  // menu lock before the exchange opens. With Close last, the exchange would open while this panel
  // still held the lock.
  return buttons.Add(TextButton("build.to_exchange", Tone::Plain, "exchange")
                         .Grow(3)
                         .Does(Call<&PoateFiConstruit::RenuntaConstructieFaraEnergie>(check))
                         .Does(cancel)
                         .Does(close)
                         .Does(openExchange)
                         .Hidden()
                         .Bind(check.BTNspreEnergie));
}

}  // namespace

PlacementActions AddPlacementScreen(ColonyScene& colony, std::vector<Switchable> hudButtons) {
  // The actions and callbacks made below refer to these components, so the host has to live as
  // long as they can be called.
  GameManager& manager = colony.manager;
  Object& host = colony.scene.Create("BuildingsManager");
  auto& screen = host.Add<PlacementScreen>(manager, std::move(hudButtons));
  auto& placer = host.Add<BuildingsManager>(manager);
  auto& check = host.Add<PoateFiConstruit>(manager);
  auto& builder = host.Add<ConfirmCancelBuild>(manager, colony.gatherHelp);

  // At the lower right, since the placement object appears at the lower left.
  Node panel =
      Panel(Information(screen, check, manager.state)).Add(Buttons(screen, check, builder, colony.openExchange));
  Stack({panel.Gap(6).Pad(10).Width(296).Anchor(kBottomRight)})
      .Pad(6, 7)
      .Hidden()
      .Bind(screen.panel)
      .BuildIn(NewCanvas(colony.scene, "PlacementScreen", CanvasOrder::Help));
  // Comes after BuildIn, because blockedNotice is passed by value and must be bound by then. The
  // callback instead reads `accepts` at each call; it sets the button of every type, though just
  // the one on show matters.
  AddPlacementTemplates(colony, placer, screen.blockedNotice, [&screen](bool free) {
    for (Button* accept : screen.accepts) accept->interactable = free;
  });

  PlacementActions actions;
  for (const Buildable& item : Buildables()) {
    actions[IndexOf(item.type)] = {
        {fmt::format("PoateFiConstruit.{}", item.select), [&check, &item] { check.Verifica(item.type); }},
        {fmt::format("BuildingsManager.{}", item.place), [&placer, &item] { placer.Creaza(item.type); }},
        Call<&PlacementScreen::Open>(screen)};
  }
  return actions;
}

}  // namespace dustwell
