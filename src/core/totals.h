#pragma once

#include "core/colony_state.h"

namespace dustwell {

/// The jobs on offer as the building slots and deposits hold them now: the hired workers of every slot but a home's,
/// and of every deposit. `cateLocuriDeMunca` keeps this count as of the last bookkeeping tick.
float JobsOnOffer(const ColonyState& state);

/// What takes up storage now: every stock but weapons and energy. `totalResurse` keeps this as of the last tick.
float StoredTotal(const ColonyState& state);

}  // namespace dustwell
