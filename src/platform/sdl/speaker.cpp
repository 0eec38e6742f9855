#include "platform/sdl/speaker.h"

#include <algorithm>

#include "platform/base/log.h"

namespace dustwell {
namespace {

/// The format of every clip. Mixing is done in it, and SDL converts the result for the device.
constexpr SDL_AudioSpec kFormat{.freq = 22050, .format = AUDIO_S16LSB, .channels = 1, .samples = 512};

}  // namespace

void Speaker::Open() {
  audio_.emplace(SDL_INIT_AUDIO);
  SDL_AudioSpec wanted = kFormat;
  wanted.userdata = this;
  wanted.callback = [](void* self, Uint8* output, int bytes) {
    static_cast<Speaker*>(self)->Mix({output, static_cast<std::size_t>(bytes)});
  };
  if (audio_->running()) device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (device_ == 0) LogInfo(std::string("Playing without sound: ") + SDL_GetError());
  SetPaused(false);
}

Speaker::~Speaker() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
}

void Speaker::Follow(std::span<AudioSource* const> sources) {
  if (!audio_) Open();
  if (device_ == 0) return;
  for (AudioSource* source : sources) {
    if (source->playCount() == 0) continue;
    const Samples clip = Load(source->clip());
    const std::lock_guard lock(voicesMutex_);
    Voice& voice = VoiceOf(source);
    if (voice.playCount != source->playCount()) voice = {source, source->playCount(), clip, clip};
    voice.volume = std::clamp(source->volume, 0.0f, 1.0f);
    voice.loop = source->loop;
  }
  const std::lock_guard lock(voicesMutex_);
  std::erase_if(voices_, [](const Voice& voice) { return !voice.source && (voice.loop || voice.rest.empty()); });
}

void Speaker::SetPaused(bool paused) {
  if (device_ != 0) SDL_PauseAudioDevice(device_, paused);
}

Speaker::Samples Speaker::Load(const Clip& clip) {
  const auto [entry, isNew] = sounds_.try_emplace(clip);
  Sound& sound = entry->second;
  if (!isNew || clip.empty()) return sound.samples;

  const std::string file = (folder_ / (clip + ".wav")).string();
  SDL_AudioSpec spec{};
  Uint8* samples = nullptr;
  Uint32 bytes = 0;
  if (SDL_LoadWAV(file.c_str(), &spec, &samples, &bytes)) sound.memory.reset(samples);
  if (sound.memory && spec.freq == kFormat.freq && spec.format == kFormat.format && spec.channels == kFormat.channels) {
    sound.samples = {samples, bytes};
  } else {
    LogError("Can't load the sound " + file + " as 16-bit mono at 22050 Hz");
  }
  return sound.samples;
}

Speaker::Voice& Speaker::VoiceOf(AudioSource* source) {
  const auto found = std::ranges::find(voices_, source, [](const Voice& voice) { return voice.source.get(); });
  return found != voices_.end() ? *found : voices_.emplace_back();
}

void Speaker::Mix(std::span<Uint8> output) {
  std::ranges::fill(output, 0);
  const std::lock_guard lock(voicesMutex_);
  for (Voice& voice : voices_) {
    for (std::span<Uint8> unfilled = output; !unfilled.empty() && !voice.rest.empty();) {
      const std::size_t bytes = std::min(unfilled.size(), voice.rest.size());
      SDL_MixAudioFormat(unfilled.data(), voice.rest.data(), kFormat.format, static_cast<Uint32>(bytes),
                         static_cast<int>(std::lround(voice.volume * SDL_MIX_MAXVOLUME)));
      unfilled = unfilled.subspan(bytes);
      voice.rest = voice.rest.subspan(bytes);
      if (voice.rest.empty() && voice.loop) voice.rest = voice.clip;
    }
  }
}

}  // namespace dustwell
