/*
 * Takes its aim once, from the nearest enemy at the start, and then moves a fixed step each frame.
 * The exact comparison of positions relies on MoveTowards ending on the target instead of stepping
 * past it.
 */
#include "agents/projectile.h"

#include "agents/targets.h"
#include "platform/scene/scene.h"

namespace dustwell {
namespace {

/// World units per frame, at any game speed.
constexpr float kSpeed = 0.1f;

}  // namespace

void proiectil::Start() {
  if (const Object* closest = GasesteInamicApropiat(object())) {
    pozitieInamic_ = closest->position;
  } else {
    object().Hide();
    object().Destroy();
  }
}

void proiectil::Update(float /*dt*/) {
  object().position = MoveTowards(object().position, pozitieInamic_, kSpeed);
  if (object().position != pozitieInamic_) return;
  manager_.Play(Sound::SoundExplozieObuz);
  scene().Instantiate(prafProiectil_, object().position);
  object().Destroy();
}

}  // namespace dustwell
