#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/sdl/mixer.h"
#include "platform/sdl/source_orders.h"
#include "playtest/driver.h"

namespace dustwell {

/// Hears the game as a player would, with no audio device: what the scene's sources ask for goes through the game's
/// own mixer after every step and as a scene ends, and a step's worth of the mix is recorded after each step.
class Ear {
 public:
  /// A clip that a source started.
  struct Start {
    std::size_t sample;  ///< Where in the recording.
    std::string clip;
    Mixer::SourceId source;
    float volume;
    bool loop;
  };

  explicit Ear(Driver& driver);
  ~Ear();
  Ear(const Ear&) = delete;
  Ear& operator=(const Ear&) = delete;

  /// While it is not empty, only the sources whose clip's name begins with it are heard; the rest are turned down.
  std::string solo;

  const std::vector<std::int16_t>& recording() const { return recording_; }
  const std::vector<Start>& starts() const { return starts_; }
  /// The clip's samples, as the game plays them.
  Mixer::Samples Clip(const std::string& name);

 private:
  void Hear(Scene& scene);

  Driver& driver_;
  Mixer mixer_;
  SourceOrders orders_;
  std::map<std::string, std::vector<std::int16_t>> clips_;
  std::map<Mixer::SourceId, int> playCounts_;
  std::vector<Mixer::Order> heard_;
  std::vector<std::int16_t> recording_;
  std::vector<Start> starts_;
  std::uint64_t steps_ = 0;
};

}  // namespace dustwell
