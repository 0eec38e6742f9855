/*
 * Records what the game would play, through two hooks on the driver. One turns the scene's audio
 * sources into orders for the mixer and notes each start; the other mixes one step's worth of
 * samples onto the recording.
 */
#include "support/ear.h"

#include <cmath>
#include <utility>

#include "loudness.h"
#include "platform/storage/assets.h"

namespace dustwell {

Ear::Ear(Driver& driver) : driver_(driver), orders_([this](const std::string& name) { return Clip(name); }) {
  driver_.hear = [this](Scene& scene) { Hear(scene); };
  driver_.afterStep = [this] {
    // Sixty steps make exactly a second of samples.
    ++steps_;
    const std::size_t count = steps_ * kMixRate / 60 - (steps_ - 1) * kMixRate / 60;
    const std::size_t mixed = recording_.size();
    recording_.resize(mixed + count);
    mixer_.Mix(std::span(recording_).subspan(mixed));
  };
}

Ear::~Ear() {
  // Both hooks hold a pointer to this object, so they must go before it does.
  driver_.hear = nullptr;
  driver_.afterStep = nullptr;
}

Mixer::Samples Ear::Clip(const std::string& name) {
  const auto [entry, isNew] = clips_.try_emplace(name);
  if (isNew && !name.empty()) {
    for (const double sample : sound::ReadSound(FindAssets() / "sound" / (name + ".wav")).samples) {
      entry->second.push_back(static_cast<std::int16_t>(std::lround(sample * 32768)));
    }
  }
  return entry->second;
}

void Ear::Hear(Scene& scene) {
  const std::vector<AudioSource*>& sources = scene.audioSources();
  const std::span<const Mixer::Order> orders = orders_.Of(sources, scene.soundHeld);
  heard_.assign(orders.begin(), orders.end());
  for (std::size_t i = 0; i < sources.size(); ++i) {
    // Muted sources still reach the mixer. An empty solo mutes nothing, as every name starts with
    // it.
    if (!sources[i]->clip().starts_with(solo)) heard_[i].volume = 0;
    int& playCount = playCounts_[orders[i].source];
    // A source not met before counts from 0, so its first play is noted as a start.
    if (std::exchange(playCount, orders[i].playCount) != orders[i].playCount) {
      starts_.push_back({recording_.size(), sources[i]->clip(), orders[i].source, orders[i].volume, orders[i].loop});
    }
  }
  mixer_.Follow(heard_);
}

}  // namespace dustwell
