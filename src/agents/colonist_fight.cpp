// A colonist under attack: enlisting, throwing, being wounded, and sounding the all-clear.

#include "agents/colonist.h"
#include "agents/targets.h"

namespace dustwell {
namespace {

constexpr float kTicksBeforeFighting = 5;
constexpr float kEnlistmentOverdraft = -5;
constexpr float kChargePace = 0.3f;
constexpr float kShakenPace = 0.1f;
constexpr float kThrowReach = 4;  ///< Along each axis.

}  // namespace

void om::AnswerAlarm() {
  if (asteaptaPutinInamic_ < kTicksBeforeFighting) {
    asteaptaPutinInamic_ += 1;
    return;
  }
  // The job goes before the attack step: TerminaZiuaDeMunca sets the after-work pace, which
  // VoidSuntAtacati must be free to replace with the charging or the shaken one.
  CandOameniiElibereazaCasa();
  TerminaZiuaDeMunca();
  VoidSuntAtacati();
}

void om::VoidSuntAtacati() {
  if (aAtinsInamic_) vitezaMiscare_ = kShakenPace;
  const Object* closest = GasesteInamicApropiat(object());
  if (!closest) {
    EndAttack();
  } else if (!aAtinsInamic_ && Enlist()) {
    directieMers_ = closest->position;
    ThrowAt(closest->position);
  }
}

bool om::Enlist() {
  // Each call takes a place while the counter allows, even for a colonist already enlisted. From 2
  // it admits seven calls and stops at -5; after that laAtac_ keeps earlier recruits fighting.
  if (colony().nrOameniMergLaAtac > kEnlistmentOverdraft) {
    colony().nrOameniMergLaAtac -= 1;
    vitezaMiscare_ = kChargePace;
    laAtac_ = true;
  }
  return laAtac_;
}

void om::ThrowAt(Vec2 enemy) {
  // A weapon is kept from tick to tick until an enemy is less than 4 away on both axes. The throw
  // clears the flag, so the next one draws on the stock again.
  if (colony().Rarme > 0 && FirstTime(areArma_)) colony().Rarme -= 1;
  const Vec2 way = enemy - object().position;
  if (areArma_ && std::abs(way.x) < kThrowReach && std::abs(way.y) < kThrowReach) {
    scene().Instantiate(templates_.glont, object().position);
    manager_.Play(Sound::SoundLansareObuz);
    areArma_ = false;
  }
}

void om::EndAttack() {
  asteaptaPutinInamic_ = 0;
  timpDelay_ = random().Whole(0, 3);
  aAtinsInamic_ = false;
  colony().suntAtacati = false;
}

void om::OnCollisionEnter(Collider& other) {
  if (other.tag() != tags::kEnemy) return;
  vitezaMiscare_ = kClashPace;
  if (!ClashWith(other)) return;

  Die({.greatestTurn = 198, .seconds = 300});
  colony().nrOameni -= 1;
  colony().nrOameniMorti += 1;
  colony().nrOameniMergLaAtac += 1;
}

}  // namespace dustwell
