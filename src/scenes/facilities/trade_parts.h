#pragma once

#include "core/game_manager.h"
#include "facilities/trade_widgets.h"
#include "scenes/common/theme.h"

// The pieces that the market and the energy exchange are both put together from.

namespace dustwell {

inline constexpr float kTradeWindowWidth = 560;
inline constexpr float kSlotSide = 72;
inline constexpr float kGoodsSide = 52;

struct TradeActions {
  Action pickGoods;
  Action payLess;
  Action payMore;
};

/// A tile that shows the chosen goods, or a question mark while `picture` has no sprite.
Node GoodsSlot(Image*& picture);

/// What the colony gets and what it pays, to either side of a picture. `payment` is as high as a `GoodsSlot`.
Node TradeSides(TradeWidgets& view, Sprite emblem, const TradeActions& actions, Node payment);

/// The advice, beside the order button or the way to more energy.
Node OrderLine(TradeWidgets& view, Node orderButton, GameManager& manager);

}  // namespace dustwell
