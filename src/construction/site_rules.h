#pragma once

#include "core/building_types.h"
#include "core/sounds.h"

namespace dustwell {

/// What sets a site's work going, and whether the evening stops it.
enum class Shift {
  UntilEvening,  ///< From when a colonist arrives. The next day one has to arrive again.
  EveryDay,      ///< Once a colonist has arrived, it goes on by itself each morning.
  WhilePresent,  ///< As `UntilEvening`, but a colonist who is still there counts as arriving.
};

/// How the construction site of one type of building differs from the others.
struct SiteRules {
  BuildingType type;
  std::string_view name;  ///< Of its template.
  Sound sound;            ///< On completion.
  Shift shift = Shift::UntilEvening;
  float reach = 0.3f;        ///< How near a colonist must come, in world units.
  float firstTick = 0;       ///< Game seconds to its first tick.
  bool mustOverrun = false;  ///< It completes only once the time left is below 0.
  float builders = 3;        ///< The builder quota that its completion leaves.
  float storage = 0;         ///< What the building adds to the storage capacity.
};

/// One for each type that can be built.
std::span<const SiteRules> AllSiteRules();

}  // namespace dustwell
