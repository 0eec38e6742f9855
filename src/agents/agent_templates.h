#pragma once

#include "platform/scene/object.h"

namespace dustwell {

/// What fights bring onto the map. One set serves every fighter, and lasts as long as the scene.
class AgentTemplates final : public Component {
 public:
  Template raider{"Inamic"};
  Template monster{"InamicMonstru"};
  Template glont{"proiectil"};  ///< The projectile, whether a colonist throws it or a tower fires it.
  Template prafProiectil;       ///< Its explosion.
  Template prafLupta;           ///< The dust of a blow that wounds an enemy.
  Template sange{"sange"};      ///< The blood mark.
};

}  // namespace dustwell
