#pragma once

#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

namespace dustwell {

/// Samples a second of every clip and of the mix.
inline constexpr int kMixRate = 22050;

/// How long a cut or a change of volume takes: 5 ms, too short to hear as a fade and long enough not to click.
inline constexpr int kFadeSamples = kMixRate / 200;

/// The gain that a source's volume (0 to 1) gives. A power curve, so that it is continuous, silent only at 0, and a
/// fixed share of the volume is always the same number of decibels down: one sixteenth of it sounds 12 dB under.
float GainOf(float volume);

/// How long a clip that does not loop plays on once its source has gone with its scene, before it fades out: long
/// enough for the click of the button that left the scene.
inline constexpr int kRingOutSamples = kMixRate / 5;

/// Mixes what the audio sources play into 16-bit mono, without a step: a cut fades out over kFadeSamples, and the
/// gain moves towards each new volume at most the whole way in kFadeSamples. A loop whose source has gone goes on
/// where it was in a new source that starts the same loop, as when a scene is left for one with the same wind. A clip
/// that two sources start at once, as one press may, is heard once. Its two sides may run on two threads: `Follow`
/// on the game's, `Mix` on the audio device's.
class Mixer {
 public:
  using Samples = std::span<const std::int16_t>;
  /// Names a source for as long as it lives. A new source needs a new id.
  using SourceId = std::uint64_t;

  /// What one source asks to be heard.
  struct Order {
    SourceId source = 0;
    int playCount = 0;  ///< A change starts `clip` from its beginning, and fades out what the source played.
    Samples clip;
    float volume = 1;
    bool loop = false;  ///< Switching it off lets the clip finish its current pass.
  };

  /// Takes the orders of every source that exists. A source that is no longer among them fades out.
  void Follow(std::span<const Order> orders);

  /// Fades the whole mix out, or back in. Held, the mix goes silent and stands still.
  void Hold(bool held);

  void Mix(std::span<std::int16_t> output);

  /// Nothing is heard, nor fading: the device may be paused without a step.
  bool Silent();

 private:
  struct Voice {
    SourceId source = 0;  ///< 0 once it fades out for good.
    int playCount = 0;
    Samples clip;
    std::size_t position = 0;
    float gain = 0;
    float target = 0;
    bool loop = false;
    bool departed = false;  ///< Its source has gone: a loop may be taken over, a clip that doesn't loop rings out.
    int ringOut = 0;        ///< Samples that it still plays before it fades out.
    bool echo = false;      ///< Another source started the same clip at the same time: this one stays silent.

    bool Over() const { return position == clip.size() && !loop; }
  };

  void MixVoice(Voice& voice, std::span<float> sum);
  /// Plays what one source with a clip asks for.
  void Take(const Order& order);
  /// A new voice for the order, which may be a departed loop of the same clip, or an echo of one in `started_`.
  Voice& VoiceFor(const Order& order);

  std::mutex mutex_;
  std::vector<Voice> voices_;
  float master_ = 1;
  float masterTarget_ = 1;
  std::vector<Samples> started_;  ///< The clips started by the last `Follow`.
};

}  // namespace dustwell
