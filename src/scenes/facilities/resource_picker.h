#pragma once

#include "scenes/common/theme.h"

// The pieces that the market and the energy exchange are both put together from.

namespace dustwell {

struct PickerChoice {
  std::string_view slug;  ///< Names its icon and its "resource." text.
  Node note;              ///< Shown under its name: its rate or its worth.
  Action choose;
};

/// A hidden window of choices that hides again after one, or by its "ClosePicker" button. Build it directly in the
/// canvas, after the window that it covers.
Node ResourcePicker(std::string_view titleKey, const std::vector<PickerChoice>& choices);

/// A tile that shows the chosen goods, or a question mark while `picture` has no sprite.
Node GoodsSlot(Image*& picture);

/// One side of a trade: a heading, the goods and their amount.
Node TradeSide(std::string_view key, Node goods, Node amount);

/// A large figure for an amount that is traded.
Node TradeFigure(Label*& figure);
/// That figure between a minus and a plus button.
Node OfferStepper(Action minus, Label*& figure, Action plus);

}  // namespace dustwell
