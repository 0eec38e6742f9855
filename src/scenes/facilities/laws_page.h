#pragma once

#include "facilities/laws.h"
#include "facilities/research.h"
#include "platform/ui/node.h"

namespace dustwell {

/// The working hours, the dogs and the dismissal of a colonist, one under the other.
Node LawsPage(MeniuLegislatie& laws, CercetareAfiseaza& research, const ColonyState& state);

}  // namespace dustwell
