/*
 * Finds the clip for each sound effect, chooses the colony's ambient sound and spreads the
 * slider's volume. The ambient sound is decided one choice ahead: each choice plays the band
 * rolled at the one before and rolls the band and the delay for the next. An attack takes
 * precedence over the choices, but is noticed only when the flag is sampled.
 */
#include "shell/sound_manager.h"

#include "platform/base/random.h"

namespace dustwell {
namespace {

// Sounds may share a clip, as the three that play "ingroapaMorti" do. ClipOf gives an empty name
// for a sound with no entry here.
constexpr std::pair<Sound, std::string_view> kClips[] = {
    {Sound::SoundNotice, "notice"},
    {Sound::SoundBuild, "build"},
    {Sound::SoundAlarm, "alarm"},
    {Sound::SoundMoarte, "deadScream"},
    {Sound::SoundStartGenerator, "startGenerator"},
    {Sound::SoundStopGenerator, "stopGenerator"},
    {Sound::SoundMesajRadio, "mesajRadio"},
    {Sound::SoundIngroapaMorti, "ingroapaMorti"},
    {Sound::SoundCladireCasa, "cladireCasa"},
    {Sound::SoundCladireTamplarie, "cladireTamplarie"},
    {Sound::SoundCladireAdLemne, "cladireAdLemne"},
    {Sound::SoundCladireFier, "cladireAdFier"},
    {Sound::SoundTools, "cladireTools"},
    {Sound::SoundCladireAdMancare, "cladireAdMancare"},
    {Sound::SoundCladireCanteen, "cladireCanteen"},
    {Sound::SoundSirenaTrezireCulcare, "sirenaTrezireCulcare"},
    {Sound::SoundCladireCimitir, "ingroapaMorti"},
    {Sound::SoundCladireDepozit, "cladireDepozit"},
    {Sound::SoundCladireGroapaNisip, "ingroapaMorti"},
    {Sound::SoundCladireLookoutPost, "cladireCasa"},
    {Sound::SoundCladireMarket, "cladireCasa"},
    {Sound::SoundCladireAPA, "cladireAPA"},
    {Sound::SoundClick1, "click1"},
    {Sound::SoundClick2, "click2"},
    {Sound::SoundNewTech, "newTech"},
    {Sound::SoundLansareObuz, "lansareObuz"},
    {Sound::SoundExplozieObuz, "explozieObuz"},
    {Sound::SoundAvion, "avionDrop"},
    {Sound::SoundDovleacSpart, "dovleac_spart"},
};

/// The ambient loop for each band of the roll. An empty one lets the sound die away.
constexpr std::string_view kAmbientBands[] = {
    "sunetBackGround1",
    "",
    "sunetBackGround2",
    "sunetBackGround3",
    "sunetBackGround4",
    "",
    "",
    "sunetBackGround5",
    "sunetBackGround7",
    "sunetBackGround8",
    "sunetBackGround6",
};
constexpr int kBandWidth = 25;
// Follows the number of bands, so that a roll divided by kBandWidth stays a valid index: 11 bands
// give 274, and 274 / 25 is 10, the last one.
constexpr int kHighestRoll = static_cast<int>(std::size(kAmbientBands)) * kBandWidth - 1;
constexpr float kAttackSampleSeconds = 5;

}  // namespace

std::string_view ClipOf(Sound sound) {
  for (const auto& [effect, clip] : kClips) {
    if (effect == sound) return clip;
  }
  return {};
}

void SoundM2::Update(float dt) {
  timpSunet_ += dt;
  timpVerificaAtac_ += dt;
  // Sampling means that the drums can start, and stop holding back the choices, some five seconds
  // after the flag changes.
  if (timpVerificaAtac_ > kAttackSampleSeconds) {
    timpVerificaAtac_ = 0;
    suntAtacati_ = colony_.suntAtacati;
  }

  if (suntAtacati_) {
    // Starts the drums once; later frames of the attack leave here without calling Play again.
    // timpSunet_ still counts, so after a long attack the next choice is due at once.
    if (std::exchange(sunetAtacPornit_, true)) return;
    meniuSounds_.loop = true;
    meniuSounds_.Play("sunetAtac");
    return;
  }
  // The drums beat on after the attack until the next choice, which a new attack before it does not restart.
  if (timpSunet_ > timpRandom_) {
    sunetAtacPornit_ = false;
    timpSunet_ = 0;
    // The first roll is preset to 10, and 10 / 25 is 0, so the first choice is always the first
    // loop.
    const std::string_view clip = kAmbientBands[sunetRandom_ / kBandWidth];
    meniuSounds_.loop = !clip.empty();
    if (!clip.empty()) meniuSounds_.Play(clip);
    timpRandom_ = random().Whole(50, 299);
    sunetRandom_ = random().Between(0, kHighestRoll);
  }
}

// Writes on every frame, so Start must have read the saved volume first, or the initial 0 would
// overwrite it. A slider at 0.8 gives the ambient source 0.05.
void VolumJoc::Update(float /*dt*/) {
  audioSource1_.volume = volumJoc_;
  audioSource2_.volume = volumJoc_ * kAmbientShare;
  colony_.volumJoc = volumJoc_;
}

}  // namespace dustwell
