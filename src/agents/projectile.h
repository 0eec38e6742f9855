#pragma once

#include "core/game_manager.h"

namespace dustwell {

/// A tower's shell or a thrown weapon. It flies to where the nearest enemy stood when it set off and explodes there;
/// every enemy that it touches on the way dies.
class proiectil final : public Component {
 public:
  proiectil(const GameManager& manager, const Template& explosion) : manager_(manager), prafProiectil_(explosion) {}

  /// The point that it flies to.
  Vec2 pozitieInamic() const { return pozitieInamic_; }

  void Start() override;
  void Update(float dt) override;

 private:
  const GameManager& manager_;
  const Template& prafProiectil_;  ///< The explosion.
  Vec2 pozitieInamic_;
};

}  // namespace dustwell
