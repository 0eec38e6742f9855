#pragma once

#include "platform/ui/node.h"

// Pieces of a screen that keep themselves up to date, with no rule behind them.

namespace dustwell {

/// A figure that follows `value`, which must last as long as the scene.
Node LiveNumber(const float& value);

/// A bar for a building's condition, which turns from green to amber and red as it wears.
Node ConditionBar();

/// Shows `fallback` in the place of `primary` for as long as that is hidden.
Node Either(Node primary, Node fallback);

}  // namespace dustwell
