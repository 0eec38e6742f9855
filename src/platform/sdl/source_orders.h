#pragma once

#include <functional>
#include <span>
#include <vector>

#include "platform/scene/audio_source.h"
#include "platform/sdl/mixer.h"

namespace dustwell {

/// Turns what a scene's audio sources ask for into the mixer's orders. A source keeps one id for as long as it lives,
/// so that one made later at the same address never continues an old voice.
class SourceOrders {
 public:
  /// The samples of a clip; empty when it can't be had.
  using Loader = std::function<Mixer::Samples(const Clip&)>;

  explicit SourceOrders(Loader load) : load_(std::move(load)) {}

  /// Held, every source is turned down to silence, and its clip goes on unheard.
  std::span<const Mixer::Order> Of(std::span<AudioSource* const> sources, bool held = false);

 private:
  struct Heard {
    Ref<AudioSource> source;
    Mixer::SourceId id;
  };

  Mixer::SourceId IdOf(AudioSource* source);

  Loader load_;
  std::vector<Heard> heard_;
  Mixer::SourceId lastId_ = 0;
  std::vector<Mixer::Order> orders_;
};

}  // namespace dustwell
