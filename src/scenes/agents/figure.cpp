/*
 * Animates a walker's sprite from how far it has moved since it was last drawn. Render first
 * settles where the feet go, then poses the living or lays out the dead; Follow keeps the facing
 * and two eased levels, which Pose turns into offset, tilt and zoom. The object's position is only
 * read, so nothing here moves the walker itself. A colonist's figure runs the same steps and then
 * fits the torch to the finished pose.
 */
#include "scenes/agents/figure.h"

#include <algorithm>
#include <numbers>

#include "core/tags.h"
#include "platform/engine/engine.h"

namespace dustwell {
namespace {

constexpr float kSlowestWalk = 0.01f;  ///< World units per second.
constexpr float kSidestepSpeed = 0.25f;
constexpr float kFallSpeed = 2.5f;
constexpr float kEaseSeconds = 0.2f;
constexpr float kBobHeight = 0.03f;
constexpr float kWaddleDegrees = 4;
constexpr float kSwingDegrees = 16;
constexpr float kSwingsPerSecond = 1.1f;
constexpr float kBreathSwell = 0.012f;
constexpr float kBreathsPerSecond = 0.35f;
constexpr float kCorpseFront = 0.35f;  ///< Before a building on the same spot, and behind the living.
constexpr Color kCorpseTint{0.72f, 0.66f, 0.62f, 0.9f};

constexpr Figure::Def kColonist{.size = 1.12f, .stepsPerSecond = 2.8f, .scatter = {0.25f, 0.12f}};
constexpr Vec2 kPeacefulScatter{0.85f, 0.16f};
constexpr Vec2 kTorchGrip{0.105f, 0.2f};
constexpr Vec2 kFlame{0, 0.26f};
constexpr float kFlickerSwell = 0.06f;

/// Spreads any run of numbers evenly over the square, and puts neighbours far apart.
Vec2 LotOf(std::size_t number) {
  // Multiplying by an irrational step and keeping the fraction never settles into a short cycle.
  // Number 1 gives about (0.24, -0.17), number 2 about (-0.53, 0.66).
  const auto spread = [number](float step) { return 2 * std::fmod(static_cast<float>(number) * step, 1.0f) - 1; };
  return {spread(std::numbers::phi_v<float>), spread(std::numbers::sqrt2_v<float>)};
}

void Ease(float& level, bool on, float seconds) {
  // A full change takes kEaseSeconds: a frame of 0.05 s moves the level by 0.25.
  level = std::clamp(level + (on ? seconds : -seconds) / kEaseSeconds, 0.0f, 1.0f);
}

}  // namespace

Figure::Figure(const Fighter& walker, SpriteRenderer& picture, const Def& def, std::size_t number)
    : picture_(picture), walker_(walker), def_(def), lot_(LotOf(number)) {}

void Figure::Render() {
  const float now = engine().clock();
  if (!lastDrawn_) {
    // With no earlier frame to move on from, it takes its place at once instead of gliding there
    // from the origin.
    place_ = Place();
    picture_.flipX = object().position.x > 0;  // Whoever is new on the map is bound for its centre.
  } else if (walker_.mort()) {
    place_ = MoveTowards(place_, kFootfall, kFallSpeed * (now - *lastDrawn_));  // Onto its blood mark.
  } else if (now > *lastDrawn_) {
    // Follow divides by the elapsed time, so a frame in which the clock stood still must not reach
    // it.
    Follow(now - *lastDrawn_);
  }
  lastDrawn_ = now;
  lastPosition_ = object().position;

  if (walker_.mort()) {
    LieStill();
  } else {
    Pose();
  }
}

float Figure::Wave(float cyclesPerSecond) const {
  // The lot shifts the phase by up to one cycle either way, which keeps neighbours from moving in
  // step.
  return std::sin(2 * std::numbers::pi_v<float> * (engine().clock() * cyclesPerSecond + lot_.y));
}

void Figure::Follow(float seconds) {
  // Scatter may change between peace and attack, so the drawn place drifts to the new one rather
  // than jumping.
  const Vec2 oldPlace = std::exchange(place_, MoveTowards(place_, Place(), kSidestepSpeed * seconds));
  // The drift counts as movement too, so a walker that only sidesteps still bobs and turns.
  const Vec2 velocity = (object().position - lastPosition_ + place_ - oldPlace) / seconds;
  const bool walks = Length(velocity) > kSlowestWalk;
  const bool swings = walker_.Striking() || (!walks && Busy());
  Ease(walking_, walks, seconds);
  Ease(swinging_, swings, seconds);

  if (std::abs(velocity.x) > kSlowestWalk) {
    picture_.flipX = velocity.x < 0;
  } else if (swings) {
    // One that strikes without moving sideways faces back towards the point it is scattered
    // around: drawn to the right of it, it looks left.
    picture_.flipX = place_.x > 0;
  }
}

void Figure::Pose() {
  // Half the step rate, because the bob uses the size of the wave, which peaks twice a cycle: 2.8
  // steps a second need 1.4 cycles.
  const float stride = walking_ * Wave(def_.stepsPerSecond / 2);
  // The negative half of the wave is cut off, which leaves a pause between blows.
  const float swing = swinging_ * std::max(0.0f, Wave(kSwingsPerSecond));
  const float forward = picture_.flipX ? 1 : -1;
  picture_.offset = place_ + Vec2{0, kBobHeight * std::abs(stride)};
  // Whoever stands lower is drawn in front. Even the monsters' scatter of 0.25 gives at least 0.64
  // - 0.25 = 0.39, still before a corpse at 0.35.
  picture_.front = -place_.y;
  picture_.tilt = kWaddleDegrees * stride + forward * kSwingDegrees * swing * swing;
  picture_.zoom = def_.size * (1 + kBreathSwell * Wave(kBreathsPerSecond));
}

void Figure::LieStill() {
  picture_.offset = place_;
  picture_.front = kCorpseFront;
  picture_.zoom = def_.size;
  picture_.color = kCorpseTint;
}

ColonistFigure::ColonistFigure(const om& colonist, SpriteRenderer& picture, Torch torch, const ColonyState& colony,
                               std::size_t number)
    : Figure(colonist, picture, kColonist, number), colonist_(colonist), torch_(torch), colony_(colony) {}

void ColonistFigure::Render() {
  // Must come first: HoldTorch copies the offset, tilt and zoom that this sets.
  Figure::Render();
  if (colonist_.mort()) {
    torch_.picture.SetEnabled(false);
    torch_.glow.SetEnabled(false);
  }
  if (torch_.picture.live()) HoldTorch();
}

Vec2 ColonistFigure::Scatter() const { return colony_.suntAtacati ? Figure::Scatter() : kPeacefulScatter; }

bool ColonistFigure::Busy() const {
  return colonist_.spreMunca() || (colonist_.construieste() && scene().FindWithTag(tags::kSite));
}

void ColonistFigure::HoldTorch() {
  const float flicker = Wave(3.1f) * Wave(4.7f);
  // Mirrors the grip sideways with the picture, so that the torch stays in the same hand.
  const Vec2 facing{picture_.flipX ? -1.0f : 1.0f, 1};

  torch_.picture.offset = picture_.offset + kTorchGrip * facing * picture_.zoom;
  torch_.picture.front = picture_.front;
  torch_.picture.flipX = picture_.flipX;
  torch_.picture.tilt = picture_.tilt;
  torch_.picture.zoom = picture_.zoom;

  torch_.glow.offset = torch_.picture.offset + kFlame;
  torch_.glow.zoom = 1 + kFlickerSwell * flicker;
}

}  // namespace dustwell
