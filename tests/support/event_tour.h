#pragma once

#include <functional>
#include <string>

#include "playtest/driver.h"

// Tours that bring every text of the colony's events on screen, by real taps and in whatever language the game speaks.
// Each needs a new colony with its tutorial closed, and leaves it the worse for what happened.

namespace dustwell {

/// Runs while a screen is up. `screen` tells it from the others, and can serve as a file name.
using ScreenVisitor = std::function<void(const std::string& screen)>;

/// Every wording of every piece of news.
void TourNews(Driver& game, const ScreenVisitor& visit);
/// Every question, and every result of answering it.
void TourQuestions(Driver& game, const ScreenVisitor& visit);
/// The offer to meet passers-by, and every outcome. The last one starts an attack.
void TourEncounters(Driver& game, const ScreenVisitor& visit);
/// All three.
void TourEvents(Driver& game, const ScreenVisitor& visit);

/// Turns a message code into a bubble at once, in the first free slot.
void DeliverMessage(Driver& game, float code);
/// Puts passers-by on the map.
Object& PitchCamp(Driver& game);

}  // namespace dustwell
