#pragma once

#include "core/game_manager.h"

namespace dustwell {

enum class Need { Meal, Drink };

enum class NeedOutcome {
  Settled,  ///< Met, or counted as missed: either way it is done with for today.
  Pending,  ///< To be tried again.
  Fatal,
};

/// One colonist's try at its daily meal or drink. It takes from the stocks, or counts another day without and
/// complains; after too many of those, each try may be the last.
NeedOutcome MeetNeed(GameManager& manager, Need need, float& daysWithout);

/// Posts the message unless it has had its showing for today.
void Complain(GameManager& manager, Message message);

}  // namespace dustwell
