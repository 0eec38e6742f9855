#pragma once

#include "support/event_tour.h"

namespace dustwell {

/// Brings the description of every place on the big map on screen, then every expedition event and the result of each
/// of its answers, by real taps and in whatever language the game speaks. It needs a colony with no window open, and
/// leaves it with its team at home and all that the answers brought.
void TourStory(Driver& game, const ScreenVisitor& visit);

}  // namespace dustwell
