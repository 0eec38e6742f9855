#pragma once

#include "core/colony_state.h"
#include "core/sounds.h"
#include "platform/scene/audio_source.h"

namespace dustwell {

/// How loud the ambient sound is beside the effects.
inline constexpr float kAmbientShare = 0.0625f;

std::string_view ClipOf(Sound sound);

/// Plays the colony's sound effects, all on one source: a new effect cuts off the one that is playing.
class SoundManager final : public Component, public SoundEffects {
 public:
  explicit SoundManager(AudioSource& source) : meniuSounds_(source) {}

  void Play(Sound sound) override { meniuSounds_.Play(ClipOf(sound)); }

 private:
  AudioSource& meniuSounds_;  ///< The effects' channel ("menu sounds").
};

/// The colony's ambient sound: every few minutes another loop or a silence, and drums from an attack until the next
/// choice after it.
class SoundM2 final : public Component {
 public:
  SoundM2(AudioSource& source, const ColonyState& colony) : meniuSounds_(source), colony_(colony) {}

  void Update(float dt) override;

 private:
  AudioSource& meniuSounds_;  ///< The ambient channel ("menu sounds").
  const ColonyState& colony_;
  float timpVerificaAtac_ = 0;    ///< Seconds since the attack flag was sampled.
  float timpSunet_ = 0;           ///< Seconds since the last choice.
  float timpRandom_ = 30;         ///< Seconds from that choice to the next.
  int sunetRandom_ = 10;          ///< The roll that makes the next choice.
  bool suntAtacati_ = false;      ///< The attack flag, as sampled.
  bool sunetAtacPornit_ = false;  ///< The attack loop is playing, and no choice has replaced it yet.
};

/// Carries the volume slider's value to the effects and the ambient sound.
class VolumJoc final : public Component {
 public:
  VolumJoc(AudioSource& effects, AudioSource& ambient, ColonyState& colony)
      : audioSource1_(effects), audioSource2_(ambient), colony_(colony) {}

  /// Changes the volume, 0 to 1.
  void SchimbaVolum(float volum) { volumJoc_ = volum; }

  void Start() override { volumJoc_ = colony_.volumJoc; }
  void Update(float dt) override;

 private:
  AudioSource& audioSource1_;
  AudioSource& audioSource2_;
  ColonyState& colony_;
  float volumJoc_ = 0;
};

}  // namespace dustwell
