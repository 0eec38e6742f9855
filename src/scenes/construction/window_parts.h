#pragma once

#include "scenes/common/theme.h"

namespace dustwell {

/// How far down the screen the stocks bar reaches.
inline constexpr float kStocksBarHeight = 40;

/// A modal window that hangs from the stocks bar, and leaves it undimmed.
inline Node UnderStocks(Node window) {
  return Column({Stack().Height(kStocksBarHeight), Modal(window.Anchor(kTop)).Grow()}).BlocksTaps();
}

/// Gives a button several actions.
inline Node Doing(Node button, const std::vector<Action>& actions) {
  for (const Action& action : actions) button.Does(action);
  return button;
}

}  // namespace dustwell
