/*
 * Finds the building whose research flag is the technology's own, or gives null when no building
 * has it.
 */
#include "core/technologies.h"

#include <algorithm>

namespace dustwell {

const BuildingInfo* BuildingOpenedBy(const Technology& technology) {
  const auto types = BuildingTypes();
  const auto found = std::ranges::find(types, technology.flag, &BuildingInfo::research);
  return found == types.end() ? nullptr : &*found;
}

}  // namespace dustwell
