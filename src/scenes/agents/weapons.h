#pragma once

#include "agents/agent_templates.h"
#include "scenes/colony/colony_scene.h"

namespace dustwell {

/// Makes the projectile and the traces of a fight, and gives the defense tower its gun and its range circle.
void AddWeapons(ColonyScene& colony, AgentTemplates& templates);

}  // namespace dustwell
