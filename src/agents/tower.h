#pragma once

#include "core/game_manager.h"

namespace dustwell {

/// A defense tower's gun. It fires once in each reload period in which an enemy is inside the tower's trigger.
class CercDefenseTower final : public Component {
 public:
  CercDefenseTower(const GameManager& manager, const Template& projectile)
      : manager_(manager), proiectil_(projectile) {}

  /// Shows the range circles of all towers.
  void AfiseazaCercAparare() const;
  /// Hides them.
  void AscundeCercAparare() const;

  void Update(float dt) override;
  void OnTriggerStay(Collider& other) override;

 private:
  const GameManager& manager_;
  const Template& proiectil_;  ///< The projectile.
  float timpIntreFoc_ = 8;     ///< Seconds into the reload period.
  bool trage_ = false;         ///< Ready to fire.
};

}  // namespace dustwell
