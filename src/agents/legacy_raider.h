#pragma once

#include "agents/fighter.h"
#include "agents/wardrobe.h"

namespace dustwell {

/// The old kind of raider, which no attack sends. It knows only colonists, takes scratches from them, and leaves no
/// corpse.
class Inamic_vechi final : public Fighter {
 public:
  Inamic_vechi(const Def& def, const Wardrobe& wardrobe) : Fighter(def), wardrobe_(wardrobe) {}

  void Start() override { wardrobe_.PuneHaineDiferite(); }
  void Update(float dt) override;
  void OnCollisionEnter(Collider& other) override;

 private:
  // World units per frame at game speed 1.
  static constexpr float kWalkSpeed = 0.004f;
  static constexpr float kChaseSpeed = 0.007f;

  Wardrobe wardrobe_;
  float vitezaDeMiscare_ = kWalkSpeed;  ///< Its speed.
};

}  // namespace dustwell
