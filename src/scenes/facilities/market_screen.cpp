/*
 * Builds the market's window, where goods are bartered for goods, and sets up the caravan's
 * template. The window has the two sides of the trade, an order line that can also show a pending
 * order, and the building's condition with its repair. A picker in the same canvas chooses the
 * goods. One menu serves every market: the building's template gives each new one an opener that
 * points to it.
 */
#include <fmt/core.h>

#include "core/building_slots.h"
#include "facilities/caravan.h"
#include "facilities/market_menu.h"
#include "platform/base/numbers.h"
#include "scenes/colony/buildings.h"
#include "scenes/colony/layers.h"
#include "scenes/common/animations.h"
#include "scenes/common/live_nodes.h"
#include "scenes/common/price_tag.h"
#include "scenes/facilities/facility_screen.h"
#include "scenes/facilities/resource_picker.h"
#include "scenes/facilities/trade_parts.h"

namespace dustwell {
namespace {

Node Barter(MARKETmeniu& menu) {
  const TradeActions actions{Call<&MARKETmeniu::btnCumpara>(menu), Call<&MARKETmeniu::MinusResursa>(menu),
                             Call<&MARKETmeniu::PlusResursa>(menu)};
  // Only the slot of the goods sold is made here, with its own action; the other actions go to
  // TradeSides.
  return TradeSides(menu.widgets, PictureOf(BuildingType::Market), actions,
                    GoodsSlot(menu.widgets.imgResurseVandute).Does(Call<&MARKETmeniu::btnVinde>(menu)));
}

// The whole row is bound as one switch, so picture, text, goods and amount come and go together.
Node PendingOrder(MarketWidgets& view) {
  return Row({Picture("people/caravan").Size(74, 52), Text("market.waiting").Grow(),
              Picture().Size(32).Bind(view.pendingGoods),
              Number().FontSize(20).Ink(palette::kGood).Bind(view.pendingAmount)})
      .Gap(kGap)
      .Pad(kGap, 0)
      .Grow()
      .Bind(view.txtMesajPlasareIndisponibila);
}

Node Ordering(MARKETmeniu& menu, GameManager& manager) {
  const Node order = ButtonOf({Heading("market.order").Centered(), Price({kMarketFee})}, Tone::Primary)
                         .Does(Call<&MARKETmeniu::PlaseazaComanda>(menu));
  // The pending order is added to the same line as the order button, so the menu has to switch
  // between them.
  return OrderLine(menu.widgets, order, manager).Add(PendingOrder(menu.widgets));
}

Node Condition(MARKETmeniu& menu, const ColonyState& colony) {
  MarketWidgets& view = menu.widgets;
  const Node gauge = Column({Row({Heading("building_menu.condition").Grow(), Number().Bind(view.conditionFigure)}),
                             ConditionBar().Bind(view.viataCladSlider)})
                         .Gap(3)
                         .Grow();
  // The repair price isn't fixed when the window is built: VaryingPrice is tied to
  // `view.showRepairPrice`, through which the menu gives the price to show.
  const Node repair = ButtonOf({Heading("building_menu.repair").OneLine(),
                                VaryingPrice(colony, view.showRepairPrice, kMarketRepairThreshold)})
                          .Does(Call<&MARKETmeniu::ReparaCladireMarket>(menu))
                          .Bind(view.deReparat);
  return Well({Row({Icon("condition", 28), gauge, repair}).Gap(10).MinSize(0, kTapSize)});
}

Node Picker(MARKETmeniu& menu) {
  std::vector<PickerChoice> choices;
  // Every good in the table is offered, also those that energy can't buy. A choice hands over the
  // good alone, not whether it is to be bought or sold, so the menu itself must know which slot is
  // being filled.
  for (const TradeGood& good : kTradeGoods) {
    choices.push_back(
        {.slug = InfoOf(good.resource).slug,
         .note = Row({Caption("market.worth"), Number(FormatGeneral(good.marketLevel)).Ink(palette::kAccent)}).Gap(5),
         .choose = {fmt::format("MARKETmeniu.{}", good.button), [&menu, &good] { menu.Choose(good); }}});
  }
  return ResourcePicker("market.pick", choices).Bind(menu.widgets.meniuMarketResurse);
}

void AddCaravan(ColonyScene& colony) {
  // Links the caravan's layer with that of the structures, so that the trigger below can meet
  // them.
  colony.scene.contacts.Connect(layers::kCaravan, layers::kStructure);
  // Captures only the state, by reference, because the step runs later, for each caravan made,
  // when `colony` as a parameter is long out of scope.
  colony.manager.templates.caravanaMarket.Add([&state = colony.manager.state](Object& caravan) {
    caravan.Add<Collider>(ColliderDef{.layer = layers::kCaravan, .radius = 0.1f, .trigger = true});
    // The inner Add runs first, as its result is an argument of the outer one: the pulse needs the
    // picture that it moves.
    caravan.Add<Pulse>(caravan.Add<SpriteRenderer>("people/caravan"), Pulse::Def{.seconds = 0.9f, .lift = 0.012f});
    caravan.Add<CaravanaMarket>(state);
  });
}

}  // namespace

void AddMarket(ColonyScene& colony) {
  GameManager& manager = colony.manager;
  auto& menu = NewFacilityMenu<MARKETmeniu>(colony, "canvasMeniuCladireMARKET");
  FacilityWindow(kTradeWindowWidth, Title("building.market"), Call<&MARKETmeniu::InchideMeniul>(menu),
                 {Barter(menu), Ordering(menu, manager), Condition(menu, manager.state)})
      .BuildIn(menu.canvas());
  Picker(menu).BuildIn(menu.canvas());

  // Added to the template and not to a building, so it reaches each market made from it from now
  // on. `menu` is held by reference and must live as long as the template.
  manager.BuildingTemplate(BuildingType::Market).Add([&manager, &menu](Object& market) {
    market.Add<OpenMarketMeniu>(manager, menu);
  });
  AddCaravan(colony);
}

}  // namespace dustwell
