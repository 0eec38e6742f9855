#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "platform/base/string_map.h"
#include "platform/scene/audio_source.h"
#include "platform/sdl/handles.h"

namespace dustwell {

/// Plays what a scene's audio sources say should be heard. Without an audio device it does nothing.
class Speaker {
 public:
  explicit Speaker(std::filesystem::path folder) : folder_(std::move(folder)) {}
  ~Speaker();

  void Follow(std::span<AudioSource* const> sources);
  void SetPaused(bool paused);

 private:
  using Samples = std::span<const Uint8>;

  struct Sound {
    Owned<Uint8> memory;
    Samples samples;  ///< Empty when the clip can't be loaded.
  };
  struct Voice {
    Ref<AudioSource> source;
    int playCount = 0;
    Samples clip;
    Samples rest;  ///< Of the current pass.
    float volume = 1;
    bool loop = false;
  };

  /// Put off until the first frame, so that it happens while that frame's art is being made.
  void Open();
  Samples Load(const Clip& clip);
  Voice& VoiceOf(AudioSource* source);
  /// Runs on the audio thread.
  void Mix(std::span<Uint8> output);

  std::optional<Subsystem> audio_;
  std::filesystem::path folder_;
  StringMap<Sound> sounds_;
  std::mutex voicesMutex_;
  std::vector<Voice> voices_;
  SDL_AudioDeviceID device_ = 0;
};

}  // namespace dustwell
