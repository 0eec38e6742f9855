#include "scenes/events/smoke.h"

#include "platform/engine/engine.h"
#include "platform/scene/sprite_renderer.h"

namespace dustwell {
namespace {

constexpr int kPuffs = 12;
constexpr float kRiseSeconds = 6;
constexpr Vec2 kRise{1.1f, 3.4f};  // The wind bends it east.
constexpr float kSway = 0.12f;
constexpr float kFirstSize = 0.35f;
constexpr float kLastSize = 2.2f;

/// One puff, which rises, swells and thins out over and over.
class Puff final : public Component {
 public:
  /// `headStart` is a share of the way up.
  Puff(SpriteRenderer& picture, float headStart) : picture_(picture), headStart_(headStart) {}

  void Render() override {
    const float age = std::fmod(engine().clock() / kRiseSeconds + headStart_, 1.0f);
    const float sway = kSway * age * std::sin(9 * age + 20 * headStart_);
    picture_.offset = {kRise.x * age * age + sway, kRise.y * age};
    picture_.zoom = std::lerp(kFirstSize, kLastSize, age);
    picture_.tilt = 360 * headStart_ + 60 * age;
    picture_.color.a = std::min(12 * age, 1 - age);
  }

 private:
  SpriteRenderer& picture_;
  float headStart_;
};

}  // namespace

void AddSmoke(Object& parent, Vec2 place, Color color) {
  Object& smoke = parent.CreateChild("Smoke", place);
  for (int i = 0; i < kPuffs; ++i) {
    auto& picture = smoke.Add<SpriteRenderer>("effects/smoke", DrawLayer::Air);
    picture.color = color;
    smoke.Add<Puff>(picture, static_cast<float>(i) / kPuffs);
  }
}

}  // namespace dustwell
