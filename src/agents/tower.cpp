/*
 * Loads a shot on a timer and spends it on contact. Update raises the ready flag, and
 * OnTriggerStay fires and lowers it once an enemy is in the trigger, so a loaded shot waits.
 */
#include "agents/tower.h"

#include "core/tags.h"
#include "platform/scene/scene.h"
#include "platform/scene/sprite_renderer.h"

namespace dustwell {
namespace {

constexpr float kReloadSeconds = 10;
constexpr Vec2 kMuzzle{0, 1};
constexpr Color kShownCircle = kWhite.WithAlpha(0.2f);

void ColorRangeCircles(const Scene& scene, Color color) {
  for (const Object* circle : scene.FindAllWithTag(tags::kRangeCircle)) {
    if (circle->name() == tags::kRangeCircle) circle->Get<SpriteRenderer>()->color = color;
  }
}

}  // namespace

void CercDefenseTower::AfiseazaCercAparare() const { ColorRangeCircles(scene(), kShownCircle); }
void CercDefenseTower::AscundeCercAparare() const { ColorRangeCircles(scene(), kTransparent); }

void CercDefenseTower::Update(float dt) {
  timpIntreFoc_ += dt;
  if (timpIntreFoc_ > kReloadSeconds) {
    // The clock restarts at loading, not at firing: a shot held for 7 seconds is followed by the
    // next about 3 seconds later.
    timpIntreFoc_ = 0;
    trage_ = true;
  }
}

void CercDefenseTower::OnTriggerStay(Collider& other) {
  if (!trage_ || other.tag() != tags::kEnemy) return;
  manager_.Play(Sound::SoundLansareObuz);
  scene().Instantiate(proiectil_, object().position + kMuzzle);
  trage_ = false;
}

}  // namespace dustwell
