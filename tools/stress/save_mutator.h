#pragma once

#include <string>

#include "core/colony_state.h"
#include "platform/base/random.h"

namespace dustwell {

/// A well-formed save of the colony with some of its values replaced by odd ones. Most of these load.
std::string MutateValues(ColonyState colony, Random& random);

/// The bytes with a few of them changed, cut, repeated or added. Most of these must be refused.
std::string MutateBytes(std::string bytes, Random& random);

}  // namespace dustwell
