#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "platform/base/string_map.h"
#include "platform/scene/audio_source.h"
#include "platform/sdl/handles.h"
#include "platform/sdl/mixer.h"

namespace dustwell {

/// Plays what a scene's audio sources say should be heard. Without an audio device it does nothing.
class Speaker {
 public:
  explicit Speaker(std::filesystem::path folder) : folder_(std::move(folder)) {}
  ~Speaker();

  void Follow(std::span<AudioSource* const> sources);
  /// Fades out before it pauses the device, and starts it again fading in.
  void SetPaused(bool paused);

 private:
  struct Sound {
    Owned<Uint8> memory;
    Mixer::Samples samples;  ///< Empty when the clip can't be loaded.
  };
  struct Heard {
    Ref<AudioSource> source;
    Mixer::SourceId id;
  };

  /// Put off until the first frame, so that it happens while that frame's art is being made.
  void Open();
  Mixer::Samples Load(const Clip& clip);
  Mixer::SourceId IdOf(AudioSource* source);

  std::optional<Subsystem> audio_;
  std::filesystem::path folder_;
  StringMap<Sound> sounds_;
  std::vector<Heard> heard_;
  Mixer::SourceId lastId_ = 0;
  std::vector<Mixer::Order> orders_;
  Mixer mixer_;
  SDL_AudioDeviceID device_ = 0;
};

}  // namespace dustwell
