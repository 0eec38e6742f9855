/*
 * Fills a scene with the main menu, its dialogs and its sounds.
 */
#pragma once

#include "platform/scene/scene.h"
#include "scenes/values.h"

namespace dustwell {

void BuildMenuScene(Scene& scene, const Values& values);

}  // namespace dustwell
