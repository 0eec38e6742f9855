#pragma once

#include "platform/scene/scene.h"
#include "scenes/values.h"

namespace dustwell {

/// Three pages of story, the story map with the choice to finish or continue, and the credits.
void BuildEndingScene(Scene& scene, const Values& values);

}  // namespace dustwell
