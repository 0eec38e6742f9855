/*
 * Animates the map's small effects, each component by itself. The grass and the sand cloud move on
 * with every frame, the lamps check the time at random intervals, and a building's look and the
 * pumpkin's gift are settled in one go. The end of a storm and the taking of the gift are recorded
 * in the colony state.
 */
#include "shell/world_effects.h"

#include "platform/base/random.h"
#include "platform/scene/scene.h"

namespace dustwell {
namespace {

constexpr float kGrassFadeSeconds = 100;
// Above full opacity on purpose of timing: the swap comes after about 110 seconds, ten after the
// grass has reached an alpha of 1.
constexpr float kGrassGrownAlpha = 1.1f;

constexpr float kLampsOnAfter = 359;
constexpr float kLampsOffAfter = 700;

constexpr float kStormEastEnd = 91;
constexpr float kStormWestEnd = -93;

}  // namespace

void apareiarba::Update(float dt) {
  alphaInTimp_ += dt / kGrassFadeSeconds;
  grass_.color = kWhite.WithAlpha(alphaInTimp_);
  if (alphaInTimp_ < kGrassGrownAlpha) return;
  object().Destroy();
  scene().Instantiate(iarbaFinala_, object().WorldPosition());
}

void LuminiNoaptea::Update(float dt) {
  if (!AdvanceTimer(dt, random().Whole(8, 14)) || !colony_.cercetareIluminat) return;
  // Up to second 359, and at exactly 700, neither branch applies and the lamp stays as it is.
  const float second = colony_.inumaraSecunde;
  if (second > kLampsOnAfter && second < kLampsOffAfter) {
    SetLit(true);
  } else if (second > kLampsOffAfter) {
    SetLit(false);
  }
}

void FurtunaNisip::Start() { timpFurtuna_ = random().Whole(0, 899); }

void FurtunaNisip::Update(float dt) {
  timmer_ += colony_.vitezaJoc * dt;
  Vec2& position = object().position;
  position = {position.x + colony_.vitezaJoc * speed_, 0};
  // The storm can end only here, at the east end: if its time runs out in the middle of the map,
  // the cloud still finishes its sweep.
  if (position.x <= kStormEastEnd) return;

  if (timmer_ > timpFurtuna_) {
    colony_.eFurtuna = false;
    object().Destroy();
  } else {
    position.x = kStormWestEnd;
  }
}

void SPRITEcladire::PuneSpriteDiferit() {
  // Without any looks the building keeps the picture it has.
  if (!spriteCase1_.empty()) spriteCasa1_.sprite = random().Pick(spriteCase1_);
}

void Halloween::Start() {
  if (manager_.state.cadou) object().Destroy();
}

void Halloween::OnTap() {
  manager_.state.cadou = true;
  manager_.state.Rcurent += kGift;
  scene().Instantiate(particuleSystem_, object().WorldPosition());
  canvasHalloween_.Show();
  object().Destroy();
  manager_.Play(Sound::SoundDovleacSpart);
}

}  // namespace dustwell
