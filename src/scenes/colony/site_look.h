#pragma once

#include <array>

#include "core/building_types.h"
#include "core/site_progress.h"
#include "platform/scene/painter.h"

namespace dustwell {

struct SiteDef {
  BuildingType type;             ///< What goes up or comes down here, and so how much ground the site takes.
  std::array<Sprite, 3> stages;  ///< Early, middle and late.
  float workTime = 0;
  float reach = 0.3f;  ///< Radius of the trigger that colonists touch, in world units.
};

/// Makes an object a construction or demolition site: colonists find it, nothing can be placed on it, and it shows its
/// progress. Add the site's rules to the object of the result, which has the trigger.
SiteProgress& MakeSite(Object& site, const SiteDef& def);

}  // namespace dustwell
