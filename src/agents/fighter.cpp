/*
 * Settles wounds, clashes and death for the fighters. ClashWith rolls for a defender and ends
 * either in Wound or in an enemy to ignore; it only reports a fatal wound, and the caller must
 * then call Die and adjust the colony's counts.
 */
#include "agents/fighter.h"

#include "core/tags.h"
#include "platform/base/random.h"
#include "platform/scene/scene.h"

namespace dustwell {
namespace {

constexpr int kLeastTurn = 50;

}  // namespace

bool Fighter::Wound(int least, int most) {
  viata_ -= random().Whole(least, most);
  return viata_ < 1;
}

bool Fighter::ClashWith(Collider& enemy) {
  aAtinsInamic_ = true;
  if (random().Between(1, 11) < kFirstHarmlessRoll) return Wound(30, 49);
  body_.Ignore(enemy);
  return false;
}

void Fighter::Die(Remains remains) {
  mort_ = true;
  body_.SetEnabled(false);
  object().SetTag(tags::kCorpse);
  scene().Instantiate(templates_.sange, object().position);
  object().rotation += random().Whole(kLeastTurn, remains.greatestTurn);
  object().DestroyAfter(remains.seconds);
}

}  // namespace dustwell
