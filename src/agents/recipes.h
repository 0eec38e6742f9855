#pragma once

#include "core/game_manager.h"

namespace dustwell {

/// Adds one worker's portion to the stocks, or complains of a full storage or of short inputs. `activity` is a
/// workplace's type code or a deposit's number; any other makes nothing.
void Produce(GameManager& manager, float activity);

}  // namespace dustwell
