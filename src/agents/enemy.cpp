/*
 * Drives an attacker from its arrival to its corpse. Each frame advances the timers, aims once the
 * approach is over, and takes a step towards the target. Collisions feed back through
 * aAtinsInamic_ and the speed, which the next Aim reads or replaces. A mortal wound, a projectile
 * or slow bleeding all end in Fall.
 */
#include "agents/enemy.h"

#include "agents/targets.h"

namespace dustwell {
namespace {

constexpr float kApproachSeconds = 10;
constexpr float kUnopposedSpeed = 0.006f;

constexpr float kBleedsBelow = 20;
constexpr float kBleedSeconds = 15;
constexpr float kSlainCorpseSeconds = 100;
constexpr float kBledCorpseSeconds = 300;

}  // namespace

void Enemy::Start() {
  viata_ = breed_.health;
  vitezaDeMiscare_ = breed_.chaseSpeed;
  wardrobe_.PuneHaineDiferite();
  body_.radius = random().Real(0.05f, 0.16f);
  timpDelayTotal_ = random().Whole(2, 3);
}

void Enemy::Update(float dt) {
  // Taken before Aim, so the speed that a collision has set holds for at least one move.
  const float vitezaMiscare = colony().vitezaJoc * vitezaDeMiscare_;  // This frame's stride, at the old speed.
  timpDelayTotal_ += dt;
  timpDelay_ += dt;
  timpDelay2_ += dt;
  if (timpDelayTotal_ > kApproachSeconds) Aim();
  if (timpDelay_ > random().Whole(10, 17)) {
    timpDelay_ = 0;
    aAtinsInamic_ = false;
  }
  // Bleeding to death needs low health and 15 seconds without a clash: a raider at 100 that takes
  // blows of 49 and 35 is left with 16, and falls unless it clashes again in time.
  if (timpDelay2_ > kBleedSeconds && viata_ < kBleedsBelow) {
    Fall(kBledCorpseSeconds);
    return;
  }
  BreakStalemate(dt);
  object().position = MoveTowards(object().position, directieMiscare_ + kBesidePrey, vitezaMiscare);
}

void Enemy::Aim() {
  if (aAtinsInamic_) {
    vitezaDeMiscare_ = breed_.fightSpeed;
    return;
  }
  const Object* tinta = GasesteTurnApropiat(object());
  if (!tinta) tinta = GasesteAdversarApropiat(object());
  directieMiscare_ = tinta ? tinta->position : Vec2{};
  vitezaDeMiscare_ = tinta ? breed_.chaseSpeed : kUnopposedSpeed;
}

void Enemy::BreakStalemate(float dt) {
  stalemate_ += dt;
  if (stalemate_ < kStalemateSeconds) return;
  stalemate_ = 0;
  body_.ForgetContacts();
}

void Enemy::OnCollisionEnter(Collider& other) {
  if (other.tag() == tags::kDefenseTower) {
    vitezaDeMiscare_ = breed_.towerSpeed;
  } else if (other.tag() == tags::kColonist) {
    Suffer({.highestRoll = 11, .leastDamage = 30, .mostDamage = 49}, other);
  } else if (other.tag() == tags::kDog) {
    // The roll stops at 6 instead of 11 while the harmless bound stays the same, so a dog's touch
    // wounds more often than a colonist's.
    Suffer({.highestRoll = 6, .leastDamage = 40, .mostDamage = 59}, other);
  } else if (other.tag() == tags::kProjectile) {
    Fall(kSlainCorpseSeconds);
  }
}

void Enemy::Suffer(Blow blow, Collider& defender) {
  timpDelay2_ = stalemate_ = 0;
  aAtinsInamic_ = true;
  vitezaDeMiscare_ = breed_.clashSpeed;
  if (random().Between(1, blow.highestRoll) >= kFirstHarmlessRoll) return;

  scene().Instantiate(templates_.prafLupta, object().position);
  if (Wound(blow.leastDamage, blow.mostDamage)) {
    Fall(kSlainCorpseSeconds);
  } else {
    body_.Ignore(defender);
  }
}

void Enemy::Fall(float corpseSeconds) {
  Die({.greatestTurn = 199, .seconds = corpseSeconds});
  SetEnabled(false);
}

}  // namespace dustwell
