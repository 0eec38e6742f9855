#pragma once

#include "player/hands.h"

// The test player's strategy. Each step looks at the colony and does what is due, so that they can simply be taken in
// turn: the generator carries the colony until it has a market, meals sold there pay for everything else, and the
// exchange turns that energy into research, tools and water.

namespace dustwell {

/// Hires where a stock is lowest, and withdraws workers where it is ample.
void AssignWorkers(Hands& hands);
/// Takes the next step of the plan of research and building, which ends at the lookout post.
void Develop(Hands& hands);
/// Forms teams, and sends them from one destination to the next.
void Explore(Hands& hands);

/// Sells spare meals, and buys water when it runs low.
void Trade(Hands& hands);
/// Whether the colony can pay that and still drink, once it has bought what it does not make itself. It buys nothing
/// until it can complete the price.
bool Raise(Hands& hands, const Cost& price);

}  // namespace dustwell
