/*
 * Builds the window where energy is exchanged for goods or colonists, the picker that chooses
 * between them, and the button on the main screen that opens it all. Both windows are bound to one
 * EnergieResurse component, which handles every press in them. The picker is built into the same
 * canvas after the window.
 */
#include <fmt/core.h>

#include "facilities/exchange.h"
#include "scenes/colony/hud.h"
#include "scenes/facilities/facility_screen.h"
#include "scenes/facilities/resource_picker.h"
#include "scenes/facilities/trade_parts.h"

namespace dustwell {
namespace {

// The energy comes first, next to its icon: Rate(2.5f, 1.5f) reads "2.5 = 1.5".
Node Rate(float energy, float amount) {
  return Quantity(Resource::Energy, Number(fmt::format("{} = {}", energy, amount)).Ink(palette::kMuted));
}

Node Picker(EnergieResurse& exchange) {
  std::vector<PickerChoice> choices;
  for (const TradeGood& good : kTradeGoods) {
    // A rate of 0 marks a good that energy can't buy, so it gets no entry.
    if (good.perEnergy == 0) continue;
    // `good` refers to an entry of `kTradeGoods` itself, not to a copy that ends with the loop, so
    // the action may keep the reference.
    const Action choose{fmt::format("EnergieResurse.{}", good.button), [&exchange, &good] { exchange.Choose(good); }};
    choices.push_back({InfoOf(good.resource).slug, Rate(1, good.perEnergy), choose});
  }
  // Colonists aren't in the table, and their rate runs the other way: the energy for one colonist,
  // not the amount for one energy.
  choices.push_back({"colonists", Rate(kEnergyPerColonist, 1), Call<&EnergieResurse::btnOameni>(exchange)});
  return ResourcePicker("exchange.choose", choices).Bind(exchange.widgets.meniuMarketResurse);
}

Node Window(EnergieResurse& exchange, GameManager& manager) {
  ExchangeWidgets& view = exchange.widgets;
  const TradeActions actions{Call<&EnergieResurse::btnCumpara>(exchange), Call<&EnergieResurse::MinusResursa>(exchange),
                             Call<&EnergieResurse::PlusResursa>(exchange)};
  const Node energy =
      Row({Icon("energy", kGoodsSide), Column({Caption("energy.stock"), Number().FontSize(20).Bind(view.energy)})})
          .Gap(kGap)
          .Height(kSlotSide);
  const Node order =
      TextButton("exchange.order", Tone::Primary, "exchange").Does(Call<&EnergieResurse::PlaseazaComanda>(exchange));
  return FacilityWindow(kTradeWindowWidth, Title("exchange.title"), Call<&EnergieResurse::InchideMeniul>(exchange),
                        {TradeSides(view, "effects/crate", actions, energy), OrderLine(view, order, manager)});
}

}  // namespace

void AddExchange(ColonyScene& colony) {
  GameManager& manager = colony.manager;
  auto& exchange = NewFacilityMenu<EnergieResurse>(colony, "Exchange");
  Window(exchange, manager).BuildIn(exchange.canvas());
  Picker(exchange).BuildIn(exchange.canvas());

  // Set before the button below is made, because the button is given this very action. It tells
  // the manager that a menu opens before it opens the exchange.
  colony.openExchange = {"OpenExchange", [&manager, &exchange] {
                           manager.DeschideMeniu();
                           exchange.Open();
                         }};
  HudButton("exchange", "hud.exchange").Does(colony.openExchange).BuildIn(*colony.mainButtons);
}

}  // namespace dustwell
