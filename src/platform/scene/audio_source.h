#pragma once

#include "platform/scene/object.h"

namespace dustwell {

/// Names a sound: a file in assets/sound without ".wav".
using Clip = std::string;

/// One channel of sound. It only holds what should be heard; a back end with a speaker follows it.
class AudioSource final : public Component {
 public:
  float volume = 1;
  /// Switching it off lets the clip finish its current pass.
  bool loop = false;

  /// Starts the clip from its beginning, cutting off what was playing.
  void Play(std::string_view clip) {
    clip_ = clip;
    ++playCount_;
  }

  const Clip& clip() const { return clip_; }
  int playCount() const { return playCount_; }

 private:
  Clip clip_;
  int playCount_ = 0;
};

}  // namespace dustwell
