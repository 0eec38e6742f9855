#pragma once

#include "agents/fighter.h"
#include "agents/wardrobe.h"

namespace dustwell {

/// What sets one kind of enemy apart. Speeds are world units per frame at game speed 1.
struct Breed {
  float health;
  float chaseSpeed;
  float fightSpeed;  ///< For some seconds after a clash.
  float clashSpeed;  ///< In the frame after it.
  float towerSpeed;  ///< In the frame after it runs into a tower.
};

/// An attacker. It makes for the colony's centre, then for the nearest tower or else the nearest colonist, and
/// fights whoever it touches until it falls.
class Enemy : public Fighter {
 public:
  /// After this long without a clash it can clash again with those it has passed or is standing on. Otherwise the
  /// last fighters could end up unable to hurt each other, and the attack would never end.
  static constexpr float kStalemateSeconds = 60;

  void Start() override;
  void Update(float dt) override;
  void OnCollisionEnter(Collider& other) override;

 protected:
  Enemy(const Def& def, const Wardrobe& wardrobe, const Breed& breed)
      : Fighter(def), wardrobe_(wardrobe), breed_(breed) {}

 private:
  /// How a defender hurts it.
  struct Blow {
    int highestRoll;
    int leastDamage;
    int mostDamage;
  };

  void Aim();
  void BreakStalemate(float dt);
  void Suffer(Blow blow, Collider& defender);
  void Fall(float corpseSeconds);

  Wardrobe wardrobe_;
  Breed breed_;
  Vec2 directieMiscare_;       ///< Where it is going.
  float vitezaDeMiscare_ = 0;  ///< Its speed.
  float timpDelayTotal_ = 0;   ///< Its age in seconds, with a head start.
  float timpDelay_ = 0;        ///< Seconds since it last shook off a fight.
  float timpDelay2_ = 0;       ///< Seconds since its last clash.
  float stalemate_ = 0;        ///< The same, but counted anew each time that it forgets its contacts.
};

/// A raider.
class Inamic final : public Enemy {
 public:
  Inamic(const Def& def, const Wardrobe& wardrobe)
      : Enemy(
            def, wardrobe,
            {.health = 100, .chaseSpeed = 0.004f, .fightSpeed = 0.001f, .clashSpeed = 0.0001f, .towerSpeed = 0.002f}) {}
};

/// A monster: tougher and faster.
class InamicMonstru final : public Enemy {
 public:
  InamicMonstru(const Def& def, const Wardrobe& wardrobe)
      : Enemy(
            def, wardrobe,
            {.health = 200, .chaseSpeed = 0.006f, .fightSpeed = 0.002f, .clashSpeed = 0.0002f, .towerSpeed = 0.004f}) {}
};

}  // namespace dustwell
