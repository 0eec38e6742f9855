#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "platform/base/string_map.h"
#include "platform/scene/audio_source.h"
#include "platform/sdl/handles.h"
#include "platform/sdl/mixer.h"
#include "platform/sdl/source_orders.h"

namespace dustwell {

/// Plays what a scene's audio sources say should be heard. Without an audio device it does nothing.
class Speaker {
 public:
  explicit Speaker(std::filesystem::path folder) : folder_(std::move(folder)) {}
  ~Speaker();

  /// Held, they are all turned down, as while a video with a sound of its own covers the scene.
  void Follow(std::span<AudioSource* const> sources, bool held = false);
  /// Fades out before it pauses the device, and starts it again fading in.
  void SetPaused(bool paused);

 private:
  struct Sound {
    Owned<Uint8> memory;
    Mixer::Samples samples;  ///< Empty when the clip can't be loaded.
  };
  /// Put off until the first frame, so that it happens while that frame's art is being made.
  void Open();
  Mixer::Samples Load(const Clip& clip);

  std::optional<Subsystem> audio_;
  std::filesystem::path folder_;
  StringMap<Sound> sounds_;
  SourceOrders orders_{[this](const Clip& clip) { return Load(clip); }};
  Mixer mixer_;
  SDL_AudioDeviceID device_ = 0;
};

}  // namespace dustwell
