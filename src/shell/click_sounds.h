#pragma once

#include "platform/scene/audio_source.h"

namespace dustwell {

/// The click of the colony's buttons ("sounds 2").
class Sunete2 final : public Component {
 public:
  explicit Sunete2(AudioSource& source) : sunete2_(source) {}

  void SunetClick() { sunete2_.Play("click1"); }

 private:
  AudioSource& sunete2_;  ///< The clicks' channel.
};

/// The clicks of the main menu's buttons ("menu sounds").
class SuneteMeniu final : public Component {
 public:
  explicit SuneteMeniu(AudioSource& source) : meniuSounds_(source) {}

  void SoundClick1() { meniuSounds_.Play("click1"); }
  void SoundClick2() { meniuSounds_.Play("click2"); }

 private:
  AudioSource& meniuSounds_;  ///< The clicks' channel.
};

}  // namespace dustwell
