#pragma once

#include <optional>

#include "platform/scene/audio_source.h"

namespace dustwell {

/// The click of the colony's buttons ("sounds 2"). Given the effects' source, a press is heard once: a press whose
/// action plays an effect is heard by that effect alone, for the click waits for the end of the step and sounds only
/// if no effect started in it.
class Sunete2 final : public Component {
 public:
  explicit Sunete2(AudioSource& source, const AudioSource* effects = nullptr) : sunete2_(source), effects_(effects) {}

  void SunetClick() {
    if (!effects_) return sunete2_.Play("click1");
    if (!effectsAtClick_) effectsAtClick_ = effects_->playCount();
  }

  void LateUpdate(float /*dt*/) override {
    if (effectsAtClick_ && *effectsAtClick_ == effects_->playCount()) sunete2_.Play("click1");
    effectsAtClick_.reset();
  }

 private:
  AudioSource& sunete2_;  ///< The clicks' channel.
  const AudioSource* effects_;
  std::optional<int> effectsAtClick_;  ///< The effects' play count when a click was asked for in this step.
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
