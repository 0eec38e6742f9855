#pragma once

#include <array>
#include <string_view>

#include "core/resources.h"

// What the market and the energy exchange have in common.

namespace dustwell {

struct TradeGood {
  Resource resource;
  std::string_view button;  ///< The name of the operation that chooses it.
  float marketLevel;        ///< What one unit is worth at the market, bought or sold.
  float perEnergy;          ///< How much one energy buys at the exchange; 0 when it isn't sold there.
};

inline constexpr std::array<TradeGood, 9> kTradeGoods{{
    {Resource::Water, "btnApa", 2, 4},
    {Resource::RawFood, "btnMancareBruta", 1, 4},
    {Resource::Meals, "btnMancareGatita", 3, 2},
    {Resource::Wood, "btnLemne", 1, 4},
    {Resource::Planks, "btnCherestea", 3, 2},
    {Resource::Metal, "btnFier", 1, 4},
    {Resource::Sand, "btnNisip", 1, 3},
    {Resource::Tools, "btnUnelte", 4, 2},
    {Resource::Energy, "btnEnergie", 6, 0},
}};

/// The offer after a press on plus: it climbs by ones to 10, by tens while well below the stock, then by ones up to it.
float RaisedOffer(float offer, float stock);
/// The offer after a press on minus.
float LoweredOffer(float offer);

struct TradeWidgets;
/// Writes on the stepper's buttons what their next taps would add and take, and fades one that would do nothing.
void ShowSteps(const TradeWidgets& view, float offer, float stock);

}  // namespace dustwell
