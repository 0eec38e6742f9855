#pragma once

#include <functional>

#include "core/resources.h"
#include "platform/ui/node.h"

// Prices that mark the amounts that the colony is short of, so that the player sees why a purchase would be refused.

namespace dustwell {

Node FixedPrice(const ColonyState& colony, const Cost& price, Threshold threshold = Threshold::AtLeastCost);
/// A price for code to set: once the node is built, `show` is the function that does so.
Node VaryingPrice(const ColonyState& colony, std::function<void(const Cost&)>& show,
                  Threshold threshold = Threshold::AtLeastCost);

}  // namespace dustwell
