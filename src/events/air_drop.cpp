/*
 * Brings an air drop down and pays it out. The falling crate replaces itself with a landed one,
 * and a tap on that grants one random reward, posts its message and removes the crate.
 */
#include "events/air_drop.h"

#include "core/resources.h"
#include "platform/engine/engine.h"

namespace dustwell {
namespace {

constexpr float kLandingRange = 8;

struct Reward {
  Amount goods;
  Message message;
};

/// Each is as likely as the others.
constexpr Reward kRewards[] = {
    {{Resource::Water, 15}, Message::DropWater},     {{Resource::Meals, 10}, Message::DropMeals},
    {{Resource::RawFood, 10}, Message::DropRawFood}, {{Resource::Weapons, 3}, Message::DropWeapons},
    {{Resource::Energy, 3}, Message::DropEnergy},
};

}  // namespace

// Keeping x makes the fall vertical; only the height is drawn, between -8 and 8.
void DropCade::Start() { pozitieDrop_ = {object().position.x, random().Real(-kLandingRange, kLandingRange)}; }

void DropCade::Update(float /*dt*/) {
  object().position = MoveTowards(object().position, pozitieDrop_, viteza_);
  // The exact comparison relies on MoveTowards ending on the target itself, not just near it.
  if (object().position != pozitieDrop_) return;
  scene().Instantiate(obiect_drop_fum_, pozitieDrop_);
  object().Destroy();
}

void DropClick::CalculeazaResursaPrimitaInDrop() {
  const Reward& reward = random().Pick(kRewards);
  Receive(manager_.state, {reward.goods});
  manager_.Post(reward.message);
}

void DropClick::OnTap() {
  CalculeazaResursaPrimitaInDrop();
  object().Destroy();
}

}  // namespace dustwell
