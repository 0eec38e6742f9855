#pragma once

#include "agents/fighter.h"

namespace dustwell {

/// A dog. It ambles about the colony in peace, and runs at the nearest enemy during an attack.
class Caine final : public Fighter {
 public:
  explicit Caine(const Def& def) : Fighter(def) {}

  void Start() override;
  void Update(float dt) override;
  void OnCollisionEnter(Collider& other) override;

 private:
  void Wander();
  void Lupta();  ///< The fight step.
  void Aim();

  Vec2 punctPlimbareRandom_;  ///< Where it is going.
  float vitezaMiscare_ = 0;   ///< World units per frame at game speed 1.
  float vitezaJoc_ = 1;       ///< The game speed, as of its last living frame.
  float cronometru_ = 0;      ///< Seconds to its next stroll.
  float cronometru2_ = 0;     ///< Seconds since it last paused for breath; it counts in peace too.
};

}  // namespace dustwell
