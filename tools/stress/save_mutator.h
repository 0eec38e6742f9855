#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/colony_state.h"
#include "platform/base/random.h"

namespace dustwell {

/// A well-formed save of the colony with some of its values replaced by odd ones. Most of these load.
std::string MutateValues(ColonyState colony, Random& random);

/// The same for the colony of a save, with the rest of its members as they are. Nothing when it holds no save record.
std::optional<std::string> MutateValues(std::string_view save, Random& random);

/// The bytes with a few of them changed, cut, repeated or added. Most of these must be refused.
std::string MutateBytes(std::string bytes, Random& random);

}  // namespace dustwell
