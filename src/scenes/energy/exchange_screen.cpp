/*
 * Builds the exchange, where energy buys resources or colonists, along with its picker and its HUD
 * button. EnergieResurse holds the trade: the goods slot, the stepper and the order button call
 * it, and it writes back through the widgets bound to it. The picker tells it what to buy. The
 * same action opens the exchange from the HUD and from the placement panel.
 */
#include "scenes/energy/exchange_screen.h"

#include <fmt/core.h>

#include "facilities/exchange.h"
#include "scenes/colony/hud.h"
#include "scenes/common/live_nodes.h"
#include "scenes/facilities/resource_picker.h"

namespace dustwell {
namespace {

// Reads as energy on the left and what it buys on the right. Goods are priced for one energy, but
// a colonist costs several, so there the right side is the 1.
Node Rate(float energy, float amount) {
  return Quantity(Resource::Energy, Number(fmt::format("{} = {}", energy, amount)).Ink(palette::kMuted));
}

std::vector<PickerChoice> Choices(EnergieResurse& exchange) {
  std::vector<PickerChoice> choices;
  for (const TradeGood& good : kTradeGoods) {
    // A good with a rate of zero can't be had for energy, and is left out of the picker.
    if (good.perEnergy == 0) continue;
    choices.push_back(
        {InfoOf(good.resource).slug, Rate(1, good.perEnergy), {fmt::format("EnergieResurse.{}", good.button), [&] {
                                                                 // The action refers to `good` long after the loop,
                                                                 // which works because it is a reference into
                                                                 // kTradeGoods. As a copy local to the loop it would
                                                                 // be gone by the time of the tap.
                                                                 exchange.Choose(good, IconOf(good.resource));
                                                               }}});
  }
  // Colonists are no entry of kTradeGoods, so they get a choice and a method of their own.
  choices.push_back({"colonists",
                     Rate(EnergieResurse::kEnergyPerColonist, 1),
                     {"EnergieResurse.btnOameni", [&] { exchange.ChooseColonists("icons/colonists"); }}});
  return choices;
}

// What is bought stands on the left and can be changed by a tap on its slot; the paying side is
// fixed to energy, with the live stock above the stepper that sets the offer.
Node Trade(EnergieResurse& exchange, const ColonyState& state) {
  const Node energy =
      Row({Icon("energy", 52), Column({Caption("energy.stock"), LiveNumber(state.Rcurent).FontSize(20)})})
          .Gap(kGap)
          .Height(72);
  return Row({TradeSide("exchange.get",
                        GoodsSlot(exchange.imgResurseCumparate).Does(Call<&EnergieResurse::btnCumpara>(exchange)),
                        TradeFigure(exchange.txtResurseCumparate))
                  .Grow(),
              Row({Icon("exchange", 30).Tint(palette::kMuted)}),
              TradeSide("exchange.pay", energy,
                        OfferStepper(Call<&EnergieResurse::MinusResursa>(exchange), exchange.txtResurseVandute,
                                     Call<&EnergieResurse::PlusResursa>(exchange)))
                  .Grow()})
      .AlignItems(Align::Stretch)
      .Gap(kGap);
}

}  // namespace

void AddExchange(ColonyScene& colony) {
  GameManager& manager = colony.manager;
  Canvas& canvas = NewCanvas(colony.scene, "Exchange", CanvasOrder::Menus);
  auto& exchange = canvas.object().Add<EnergieResurse>(manager);
  // The component gets the whole canvas, so the window and the picker are switched together.
  exchange.canvasMeniuCladireMARKET = &canvas;

  // The energy button leaves the exchange open: the energy panel may lie over any menu and doesn't
  // touch the lock, so the player comes back to the same trade.
  ModalUnderStocks(Dialog(500, Title("exchange.title"),
                          IconButton("close").Does(Call<&EnergieResurse::InchideMeniul>(exchange)),
                          {Trade(exchange, manager.state), Caption("exchange.hint").Centered(),
                           TextButton("exchange.order", Tone::Primary, "exchange")
                               .Does(Call<&EnergieResurse::PlaseazaComanda>(exchange))
                               .Bind(exchange.btnPlaseazaComanda),
                           TextButton("energy.get", Tone::Plain, "energy")
                               .Does("GoToEnergy", [&manager] { manager.panels.canvasMonetizare.Show(); })
                               .Bind(exchange.BTN_spreCurent)}))
      .BuildIn(canvas);
  ResourcePicker("exchange.choose", Choices(exchange)).Bind(exchange.meniuMarketResurse).BuildIn(canvas);
  // The exchange starts closed, but only after all is built and bound. The component is switched
  // off with its canvas, and `openExchange` is the way to bring both back.
  canvas.SetEnabled(false);
  exchange.SetEnabled(false);

  // Has to be set before the placement screen is built, as that hands this action to its own
  // button.
  colony.openExchange = {"OpenExchange", [&exchange] { exchange.Open(); }};
  HudButton("exchange", "hud.exchange").Does(colony.openExchange).BuildIn(*colony.mainButtons);
}

}  // namespace dustwell
