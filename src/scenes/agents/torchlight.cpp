/*
 * Collects the live glows with their places, then dims each by how crowded it is, in a second pass
 * because every flame needs all the others.
 */
#include "scenes/agents/torchlight.h"

#include <algorithm>

namespace dustwell {
namespace {

constexpr float kGlowPerNightAlpha = 1.1f;
constexpr float kOverlapDistance = 1.1f;
/// At 1, a crowd on one spot would be exactly as bright as a single torch.
constexpr float kGivingWay = 0.35f;

}  // namespace

void Torchlight::Add(SpriteRenderer& glow) {
  // Drops glows whose objects are gone, so the list doesn't grow with each colonist replaced.
  std::erase_if(glows_, [](const Ref<SpriteRenderer>& old) { return !old; });
  glows_.emplace_back(&glow);
}

void Torchlight::Render() {
  burning_.clear();
  for (const Ref<SpriteRenderer>& glow : glows_) {
    if (glow && glow->live()) burning_.push_back({glow->object().WorldPosition() + glow->offset, glow.get()});
  }
  for (const Flame& flame : burning_) {
    flame.glow->color.a = kGlowPerNightAlpha * colony_.noapteAlfa / (1 + kGivingWay * CrowdAround(flame));
  }
}

float Torchlight::CrowdAround(const Flame& flame) const {
  float crowd = 0;
  for (const Flame& other : burning_) {
    if (&other == &flame) continue;
    // A torch on the same spot counts 1, one at 0.55 counts 0.75, and one from 1.1 away nothing.
    crowd += std::max(0.0f, 1 - LengthSquared(other.place - flame.place) / (kOverlapDistance * kOverlapDistance));
  }
  return crowd;
}

}  // namespace dustwell
