/*
 * Sends this raider after the nearest opponent, or to the zero point when there is none, and lets
 * a colonist's touch scratch it now and then until it is removed.
 */
#include "agents/legacy_raider.h"

#include "agents/targets.h"

namespace dustwell {

void Inamic_vechi::Update(float /*dt*/) {
  const Object* tinta = GasesteAdversarApropiat(object());
  const Vec2 directieMiscare = tinta ? tinta->position : Vec2{};
  object().position =
      MoveTowards(object().position, directieMiscare + kBesidePrey, colony().vitezaJoc * vitezaDeMiscare_);
  vitezaDeMiscare_ = tinta ? kChaseSpeed : kWalkSpeed;
}

void Inamic_vechi::OnCollisionEnter(Collider& other) {
  if (other.tag() != tags::kColonist || random().Between(1, 11) != 1) return;
  scene().Instantiate(templates_.prafLupta, object().position);
  // From the starting health of 100, the hundredth scratch is the fatal one.
  viata_ -= 1;
  if (viata_ >= 1) return;

  scene().Instantiate(templates_.sange, object().position);
  object().Destroy();
  SetEnabled(false);
}

}  // namespace dustwell
