// The mixer's samples, mixed into a buffer with no audio device.

#include "platform/sdl/mixer.h"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>

namespace dustwell {
namespace {

using Samples = std::vector<std::int16_t>;
using Order = Mixer::Order;

// Leaves room below 32767 for the clip of 8000 that one test lays over it: 28000 still passes
// unbent.
constexpr std::int16_t kLevel = 20000;

/// A clip that holds one level: any step in the mix is the mixer's own.
const Samples kSteady(4 * kMixRate, kLevel);
// Cuts whatever its source played while adding nothing, so the old clip's fade is heard alone.
const Samples kSilence(4 * kMixRate, 0);

class MixerTest : public testing::Test {
 protected:
  // Appends each buffer to heard, so that LargestStep also sees the joins between buffers.
  Samples Mix(std::size_t count) {
    Samples out(count);
    mixer.Mix(out);
    heard.insert(heard.end(), out.begin(), out.end());
    return out;
  }

  /// The largest change between two neighbouring samples of all that was mixed.
  int LargestStep() const {
    // Samples are subtracted as int, so even a jump from -32768 to 32767 does not overflow.
    int largest = 0;
    for (std::size_t i = 1; i < heard.size(); ++i) largest = std::max(largest, std::abs(heard[i] - heard[i - 1]));
    return largest;
  }

  Mixer mixer;
  Samples heard;
};

/// Per sample, a fade may move by the whole level over kFadeSamples, and a rounding more.
constexpr int kFadeStep = kLevel / kFadeSamples + 2;

// A change made to a mixer that plays kSteady at full volume. The share is of the level, not of
// the volume: a volume of 0.25 gives 0.5.
struct Change {
  const char* what;
  std::function<void(Mixer&)> make;
  float after;  ///< The share of the level heard once it is made.
};

TEST_F(MixerTest, EveryCutAndChangeOfVolumeFadesOverFiveMilliseconds) {
  const Change changes[] = {
      {"a new clip cuts the one playing",
       [](Mixer& m) {
         m.Follow(std::vector{Order{1, 2, kSilence}});
       },
       0},
      {"the looping source is gone, as when a scene is left", [](Mixer& m) { m.Follow({}); }, 0},
      {"muted",
       [](Mixer& m) {
         m.Follow(std::vector{Order{1, 1, kSteady, 0}});
       },
       0},
      {"turned down",
       [](Mixer& m) {
         m.Follow(std::vector{Order{1, 1, kSteady, 0.25f}});
       },
       0.5f},
      {"held, as when the game goes into the background", [](Mixer& m) { m.Hold(true); }, 0},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    Mixer each;
    // Looping, since a loop whose source is gone fades at once, while a clip played once would
    // first ring out.
    each.Follow(std::vector{Order{1, 1, kSteady, 1, true}});
    Samples before(100);
    each.Mix(before);
    ASSERT_EQ(before.back(), kLevel);

    change.make(each);
    Samples during(2 * kFadeSamples);
    each.Mix(during);
    // Starts from the last sample before the change, so a jump at the very join counts too.
    std::int16_t last = before.back();
    for (const std::int16_t sample : during) {
      EXPECT_LE(std::abs(sample - last), kFadeStep);
      last = sample;
    }
    EXPECT_NEAR(during[kFadeSamples], change.after * kLevel, 1);
    EXPECT_NEAR(during.back(), change.after * kLevel, 1);
  }
}

TEST_F(MixerTest, ATurnedUpSourceAndAHeldMixComeBackGradually) {
  // Starting at volume 0 makes the first audible sample part of a fade; a clip started at full
  // volume begins without one.
  mixer.Follow(std::vector{Order{1, 1, kSteady, 0}});
  Mix(100);
  mixer.Follow(std::vector{Order{1, 1, kSteady, 1}});
  Mix(2 * kFadeSamples);
  mixer.Hold(true);
  Mix(2 * kFadeSamples);
  EXPECT_EQ(heard.back(), 0);
  mixer.Hold(false);
  Mix(2 * kFadeSamples);
  EXPECT_EQ(heard.back(), kLevel);
  EXPECT_LE(LargestStep(), kFadeStep);
}

TEST_F(MixerTest, AHeldMixStandsStillAndGoesOnWhereItWas) {
  Samples ramp(kMixRate);
  // Each sample holds its own index, so a mixed value tells the position in the clip.
  for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<std::int16_t>(i);
  mixer.Follow(std::vector{Order{1, 1, ramp}});
  Mix(1000);
  mixer.Hold(true);
  Mix(kFadeSamples + 2);
  EXPECT_TRUE(mixer.Silent());
  Mix(5000);
  mixer.Hold(false);
  const Samples after = Mix(4 * kFadeSamples);
  // The clip stood at 1000; fading out and the last buffer take it about five fades further at
  // most. Had it run on through the 5000 held samples, it would be 5000 beyond that.
  EXPECT_LT(after.back(), 1000 + 7 * kFadeSamples);
}

TEST_F(MixerTest, ACutClipFadesUnderTheNewOneWhichStartsAtOnce) {
  Samples rising(kMixRate, 0);
  std::fill(rising.begin() + 1, rising.end(), 8000);
  mixer.Follow(std::vector{Order{1, 1, kSteady}});
  Mix(100);
  mixer.Follow(std::vector{Order{1, 2, rising}});
  const Samples after = Mix(2 * kFadeSamples);
  // At the second sample the new clip is at its full 8000, while the old one has lost two of its
  // kFadeSamples steps.
  EXPECT_NEAR(after[1], kLevel + 8000 - 2.0 * kLevel / kFadeSamples, 2);
  EXPECT_EQ(after.back(), 8000);
}

TEST_F(MixerTest, SourcesPlayTogetherAndAnEndedClipStaysEndedWhileItsSourceLives) {
  const Samples shortClip(kFadeSamples, 1000);
  const std::vector both{Order{1, 1, kSteady, 1}, Order{2, 1, shortClip, 1}};
  mixer.Follow(both);
  EXPECT_EQ(Mix(1)[0], kLevel + 1000);
  Mix(2 * kFadeSamples);
  // The second number of each order is unchanged, so the clip that ran out is not started again.
  mixer.Follow(both);
  EXPECT_EQ(Mix(1)[0], kLevel);
}

TEST_F(MixerTest, ALoopJoinsWithoutAGapAndFinishesItsPassWhenSwitchedOff) {
  const Samples loop = {100, 200, 300, 400};
  mixer.Follow(std::vector{Order{1, 1, loop, 1, true}});
  EXPECT_EQ(Mix(10), (Samples{100, 200, 300, 400, 100, 200, 300, 400, 100, 200}));
  // After ten samples the loop stands at its third; switched off, it plays 300 and 400 and ends.
  // Switching it on again does not revive it.
  mixer.Follow(std::vector{Order{1, 1, loop, 1, false}});
  EXPECT_EQ(Mix(4), (Samples{300, 400, 0, 0}));
  mixer.Follow(std::vector{Order{1, 1, loop, 1, true}});
  EXPECT_EQ(Mix(2), (Samples{0, 0}));
}

TEST_F(MixerTest, AClipOfALeftSceneRingsOutAndItsLoopGoesOnInTheNextSceneThatPlaysIt) {
  mixer.Follow(std::vector{Order{1, 1, kSteady}});
  Mix(100);
  // A clip played once keeps its full level for kRingOutSamples and only then fades.
  mixer.Follow({});
  const Samples ringing = Mix(kRingOutSamples + 2 * kFadeSamples);
  EXPECT_EQ(ringing[kRingOutSamples - 1], kLevel);
  EXPECT_EQ(ringing.back(), 0);
  EXPECT_LE(LargestStep(), kFadeStep);

  Samples ramp(kMixRate);
  for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<std::int16_t>(i);
  const Samples other(kMixRate, 1000);
  mixer.Follow(std::vector{Order{2, 1, ramp, 1, true}, Order{3, 1, other, 1, true}});
  Mix(1000);
  // The new scene's sources: one plays the same loop at another volume, one starts a loop that was not playing.
  mixer.Follow(std::vector{Order{4, 1, ramp, 0.25f, true}, Order{5, 1, ramp, 1, false}});
  const Samples next = Mix(2 * kFadeSamples);
  // Source 4 takes the ramp on from sample 1000 at half the level, while source 5 starts it from
  // 0. With a fade of 100 samples, say, 0.5 * 1199 rounds to 600, and 199 more makes 799.
  EXPECT_EQ(next.back(), std::lround(0.5 * (1000 + 2 * kFadeSamples - 1)) + 2 * kFadeSamples - 1);
}

TEST_F(MixerTest, AClipThatTwoSourcesStartAtOnceIsHeardOnce) {
  const Samples click(kMixRate, 8000);
  const Samples other(kMixRate, 1000);
  mixer.Follow(std::vector{Order{1, 1, click}, Order{2, 1, click}, Order{3, 1, other}});
  EXPECT_EQ(Mix(1)[0], 8000 + 1000);
  // Each goes on being its source's: the one that sounded can be turned down, the other stays silent.
  mixer.Follow(std::vector{Order{1, 1, click, 0.25f}, Order{2, 1, click}, Order{3, 1, other}});
  EXPECT_EQ(Mix(2 * kFadeSamples).back(), 4000 + 1000);
  // Started apart, they sound together.
  mixer.Follow(std::vector{Order{1, 1, click, 0.25f}, Order{2, 2, click}, Order{3, 1, other}});
  EXPECT_EQ(Mix(1)[0], 4000 + 8000 + 1000);
}

TEST_F(MixerTest, TheVolumeCurveIsContinuousAndKeepsTheAmbientShareAFixedDistanceDown) {
  float previous = GainOf(0);
  EXPECT_EQ(previous, 0);
  for (int step = 1; step <= 1000; ++step) {
    const float volume = static_cast<float>(step) / 1000;
    const float gain = GainOf(volume);
    EXPECT_GT(gain, previous) << volume;
    // A sixteenth of the volume is a quarter of the gain: 20 * log10(0.25) is -12.04 decibels.
    EXPECT_NEAR(20 * std::log10(GainOf(volume / 16) / gain), -12.04, 0.01) << volume;
    previous = gain;
  }
  EXPECT_LT(GainOf(1e-6f), 0.002f);
  EXPECT_EQ(GainOf(1), 1);
}

TEST_F(MixerTest, ALowVolumeStillSoundsAndAFullMixBendsInsteadOfWrapping) {
  mixer.Follow(std::vector{Order{1, 1, kSteady, 0.01f / 16}});
  EXPECT_EQ(Mix(1)[0], std::lround(kLevel * GainOf(0.01f / 16)));

  // Three buffers, as one clip started by several sources at once is heard once. Their sum of
  // 90000 would wrap to 24464 in 16 bits.
  const std::vector<Samples> loud(3, Samples(kMixRate, 30000));
  mixer.Follow(std::vector{Order{2, 1, loud[0]}, Order{3, 1, loud[1]}, Order{4, 1, loud[2]}});
  Mix(2 * kFadeSamples);
  const Samples full = Mix(10);
  EXPECT_GT(full.back(), 32000);
  EXPECT_LE(full.back(), 32767);
}

}  // namespace
}  // namespace dustwell
