/*
 * Moves a dog in each frame towards one target point, which strolls choose in peace and the hunt
 * chooses during an attack. Update advances two timers, then runs Lupta while the alarm lasts, or
 * Wander once the stroll timer has run out; both leave their result in the shared target and
 * speed. Touching an enemy slows the dog, and a fatal clash leaves a corpse and lowers the
 * colony's count of dogs.
 */
#include "agents/dog.h"

#include "agents/targets.h"

namespace dustwell {
namespace {

constexpr float kWanderRange = 7;
constexpr float kBreathSeconds = 3;

// World units per frame.
constexpr float kFightSpeed = 0.001f;
constexpr float kHuntSpeed = 0.004f;
constexpr float kHomewardSpeed = 0.006f;

}  // namespace

void Caine::Start() {
  cronometru_ = random().Whole(5, 19);
  viata_ = random().Whole(30, 49);
}

void Caine::Update(float dt) {
  if (!mort()) {
    cronometru_ -= dt;
    cronometru2_ += dt;
    vitezaJoc_ = colony().vitezaJoc;
    if (colony().suntAtacati) {
      Lupta();
    } else if (cronometru_ < 0) {
      Wander();
    }
  }
  object().position = MoveTowards(object().position, punctPlimbareRandom_, vitezaMiscare_ * vitezaJoc_);
}

void Caine::Wander() {
  cronometru_ = random().Whole(50, 69);
  vitezaMiscare_ = random().Real(0.0001f, 0.003f);
  punctPlimbareRandom_ = PointNearCenter(random(), kWanderRange);
}

void Caine::Lupta() {
  if (cronometru2_ > kBreathSeconds) Aim();
  // The bound is drawn anew in each frame, so the pause comes at some moment after 7 seconds and
  // no later than just past 14.
  if (cronometru2_ > random().Whole(7, 14)) {
    cronometru2_ = 0;
    aAtinsInamic_ = false;
  }
  // A spurt on top of the frame's usual move, and one that the game speed does not lengthen.
  object().position = MoveTowards(object().position, punctPlimbareRandom_ + kBesidePrey, vitezaMiscare_);
}

void Caine::Aim() {
  if (aAtinsInamic_) {
    vitezaMiscare_ = kFightSpeed;
    return;
  }
  const Object* tinta = GasesteInamicApropiat(object());
  punctPlimbareRandom_ = tinta ? tinta->position : Vec2{};
  vitezaMiscare_ = tinta ? kHuntSpeed : kHomewardSpeed;
}

void Caine::OnCollisionEnter(Collider& other) {
  if (other.tag() != tags::kEnemy) return;
  vitezaMiscare_ = kClashPace;
  if (!ClashWith(other)) return;

  Die({.greatestTurn = 198, .seconds = 200});
  colony().nrCaini -= 1;
}

}  // namespace dustwell
