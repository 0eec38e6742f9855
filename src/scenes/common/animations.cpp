/*
 * Moves pictures by rewriting their offset, zoom and alpha each time they are drawn, and builds
 * the objects that carry such pictures.
 */
#include "scenes/common/animations.h"

#include <algorithm>
#include <numbers>

#include "platform/engine/engine.h"
#include "shell/world_effects.h"

namespace dustwell {

void Pulse::Render() {
  // The position shifts the phase, so that neighbours do not move as one.
  const float turns = engine().clock() / def_.seconds + object().WorldPosition().x * 0.37f;
  const float wave = std::sin(2 * std::numbers::pi_v<float> * turns);
  picture_.offset.y = def_.lift * wave;
  picture_.zoom = 1 + def_.swell * wave;
}

void Burst::Render() {
  const float now = engine().clock();
  if (!began_) began_ = now;
  // Runs from 1 down to 0 and stays there. Halfway, left is 0.5, so zoom is 1.3 - 0.8 * 0.25 = 1.1
  // and alpha is still 1; the fade takes up the second half.
  const float left = 1 - std::min(1.0f, (now - *began_) / seconds_);
  picture_.zoom = 1.3f - 0.8f * left * left;
  picture_.color.a = std::min(1.0f, 2 * left);
}

Template BurstTemplate(std::string_view name, Sprite sprite, float seconds) {
  return {std::string(name), {[look = std::move(sprite), seconds](Object& object) {
            object.Add<Burst>(object.Add<SpriteRenderer>(look, DrawLayer::Air), seconds);
            // The time scale is read once, as the object is built.
            object.Add<DistrugeObiect>(seconds * object.scene().engine().timeScale);
          }}};
}

SpriteRenderer& AddGlow(Object& parent, Vec2 place, float reach) {
  Object& light = parent.CreateChild("Glow", place);
  light.scale = {reach, reach};
  auto& glow = light.Add<SpriteRenderer>("effects/glow", DrawLayer::Light);
  glow.blend = Blend::Light;
  glow.color = Color::Hex(0xff9c00);
  return glow;
}

}  // namespace dustwell
