#include "platform/sdl/speaker.h"

#include <algorithm>

#include "platform/base/log.h"

#ifdef __EMSCRIPTEN__
#include "platform/web/browser.h"
#endif

namespace dustwell {
namespace {

/// The format of every clip. Mixing is done in it, and SDL converts the result for the device.
constexpr SDL_AudioSpec kFormat{.freq = kMixRate, .format = AUDIO_S16SYS, .channels = 1, .samples = 512};
/// How long a pause waits at most for the mix to fade out. The device asks for the fade with its next buffer, 23 ms
/// away at most; a device that asks for none in this time is not waited for.
constexpr Uint32 kLongestFadeMs = 250;
#ifdef __EMSCRIPTEN__
constexpr bool kMixedBetweenFrames = true;
#else
constexpr bool kMixedBetweenFrames = false;
#endif

}  // namespace

void Speaker::Open() {
  audio_.emplace(SDL_INIT_AUDIO);
  SDL_AudioSpec wanted = kFormat;
  wanted.userdata = this;
  wanted.callback = [](void* self, Uint8* output, int bytes) {
    static_cast<Speaker*>(self)->mixer_.Mix(
        {reinterpret_cast<std::int16_t*>(output), static_cast<std::size_t>(bytes) / sizeof(std::int16_t)});
  };
  if (audio_->running()) device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (device_ == 0) LogInfo(std::string("Playing without sound: ") + SDL_GetError());
  SetPaused(false);
}

Speaker::~Speaker() {
  if (device_ == 0) return;
  // What plays fades out first, as the game quits, rather than stopping dead.
  SetPaused(true);
  SDL_CloseAudioDevice(device_);
}

void Speaker::Follow(std::span<AudioSource* const> sources, bool held) {
#ifdef __EMSCRIPTEN__
  // A page's sound is held until the player first touches it; what the scene wants heard by then is heard then.
  if (!audio_ && !browser::MayPlaySound()) return;
#endif
  if (!audio_) Open();
  if (device_ == 0) return;
  mixer_.Follow(orders_.Of(sources, held));
}

void Speaker::SetPaused(bool paused) {
  if (device_ == 0) return;
  mixer_.Hold(paused);
  // In the browser the mix is made between frames, never while this waits.
  if (paused && !kMixedBetweenFrames) {
    for (Uint32 waited = 0; waited < kLongestFadeMs && !mixer_.Silent(); ++waited) SDL_Delay(1);
  }
  SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

Mixer::Samples Speaker::Load(const Clip& clip) {
  const auto [entry, isNew] = sounds_.try_emplace(clip);
  Sound& sound = entry->second;
  if (!isNew || clip.empty()) return sound.samples;

  const std::string file = (folder_ / (clip + ".wav")).string();
  SDL_AudioSpec spec{};
  Uint8* samples = nullptr;
  Uint32 bytes = 0;
  if (SDL_LoadWAV(file.c_str(), &spec, &samples, &bytes)) sound.memory.reset(samples);
  if (sound.memory && spec.freq == kFormat.freq && spec.format == kFormat.format && spec.channels == kFormat.channels) {
    sound.samples = {reinterpret_cast<const std::int16_t*>(samples), bytes / sizeof(std::int16_t)};
  } else {
    LogError("Can't load the sound " + file + " as 16-bit mono at 22050 Hz");
  }
  return sound.samples;
}

}  // namespace dustwell
