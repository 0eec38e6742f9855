#include "platform/sdl/mixer.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace dustwell {
namespace {

/// The most that a gain moves in one sample.
constexpr float kSlew = 1.0f / kFadeSamples;
/// Where the mix starts to bend under full scale: the clips peak at -1 dBFS, so one alone never reaches it.
constexpr float kKnee = 0.89f;
constexpr float kFullScale = 32767;

float Approach(float value, float target) {
  return value < target ? std::min(value + kSlew, target) : std::max(value - kSlew, target);
}

/// Rounds a sum of voices off into full scale smoothly instead of clipping it.
std::int16_t Saturate(float sum) {
  const float size = std::abs(sum);
  const float bent = size <= kKnee ? size : kKnee + (1 - kKnee) * std::tanh((size - kKnee) / (1 - kKnee));
  return static_cast<std::int16_t>(std::lround(std::copysign(bent, sum) * kFullScale));
}

/// The very clip, not one that sounds the same: clips are told apart by where their samples lie.
bool SameClip(Mixer::Samples a, Mixer::Samples b) { return !a.empty() && a.data() == b.data() && a.size() == b.size(); }

}  // namespace

float GainOf(float volume) { return std::sqrt(std::clamp(volume, 0.0f, 1.0f)); }

void Mixer::Follow(std::span<const Order> orders) {
  const std::lock_guard lock(mutex_);
  for (Voice& voice : voices_) {
    if (voice.source == 0) continue;
    const bool lives =
        std::any_of(orders.begin(), orders.end(), [&](const Order& order) { return order.source == voice.source; });
    if (lives) continue;
    voice.source = 0;
    voice.departed = true;
    if (!voice.loop) voice.ringOut = kRingOutSamples;
  }
  started_.clear();
  for (const Order& order : orders) {
    if (order.playCount != 0) Take(order);
  }
  for (Voice& voice : voices_) {
    if (voice.source == 0 && voice.ringOut == 0) voice.target = 0;
  }
  std::erase_if(voices_, [](const Voice& voice) { return voice.source == 0 && (voice.gain == 0 || voice.Over()); });
}

void Mixer::Take(const Order& order) {
  auto voice =
      std::find_if(voices_.begin(), voices_.end(), [&](const Voice& each) { return each.source == order.source; });
  if (voice != voices_.end() && voice->playCount != order.playCount) {
    voice->source = 0;
    voice = voices_.end();
  }
  const bool isNew = voice == voices_.end();
  Voice& heard = isNew ? VoiceFor(order) : *voice;
  if (isNew && heard.position == 0 && !heard.echo) started_.push_back(order.clip);
  heard.target = heard.echo ? 0 : GainOf(order.volume);
  // A clip that has ended stays ended, as a source's would, even if its loop is switched on afterwards.
  if (!heard.Over()) heard.loop = order.loop && !order.clip.empty();
}

Mixer::Voice& Mixer::VoiceFor(const Order& order) {
  const auto departed = std::find_if(voices_.begin(), voices_.end(), [&](const Voice& voice) {
    return voice.departed && voice.loop && order.loop && SameClip(voice.clip, order.clip);
  });
  if (departed != voices_.end()) {
    departed->source = order.source;
    departed->playCount = order.playCount;
    departed->departed = false;
    return *departed;
  }
  const bool echo =
      std::any_of(started_.begin(), started_.end(), [&](Samples clip) { return SameClip(clip, order.clip); });
  // Clips start on silence, so a new one needs no fade in.
  voices_.push_back({.source = order.source,
                     .playCount = order.playCount,
                     .clip = order.clip,
                     .gain = echo ? 0 : GainOf(order.volume),
                     .echo = echo});
  return voices_.back();
}

void Mixer::Hold(bool held) {
  const std::lock_guard lock(mutex_);
  masterTarget_ = held ? 0 : 1;
}

bool Mixer::Silent() {
  const std::lock_guard lock(mutex_);
  return master_ == 0 || std::all_of(voices_.begin(), voices_.end(), [](const Voice& voice) { return voice.Over(); });
}

void Mixer::MixVoice(Voice& voice, std::span<float> sum) {
  for (float& sample : sum) {
    if (voice.position == voice.clip.size()) {
      if (!voice.loop) return;
      voice.position = 0;
    }
    voice.gain = Approach(voice.gain, voice.target);
    sample += static_cast<float>(voice.clip[voice.position++]) / kFullScale * voice.gain;
    if (voice.ringOut > 0 && --voice.ringOut == 0) voice.target = 0;
  }
}

void Mixer::Mix(std::span<std::int16_t> output) {
  const std::lock_guard lock(mutex_);
  constexpr std::size_t kChunk = 256;
  std::array<float, kChunk> sum{};
  while (!output.empty()) {
    const std::span part(sum.data(), std::min(kChunk, output.size()));
    std::fill(part.begin(), part.end(), 0.0f);
    if (master_ != 0 || masterTarget_ != 0) {
      for (Voice& voice : voices_) MixVoice(voice, part);
    }
    for (std::size_t i = 0; i < part.size(); ++i) {
      master_ = Approach(master_, masterTarget_);
      output[i] = Saturate(part[i] * master_);
    }
    output = output.subspan(part.size());
  }
  std::erase_if(voices_, [](const Voice& voice) { return voice.source == 0 && (voice.gain == 0 || voice.Over()); });
}

}  // namespace dustwell
