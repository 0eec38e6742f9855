// The clips in assets/sound, measured as a player hears them: docs/sound.md gives the bands and how to measure again.

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "loudness.h"
#include "platform/storage/assets.h"

namespace dustwell::sound {
namespace {

constexpr int kRate = 22050;

// One second of a tone, as there are kRate samples; the phase is in radians.
std::vector<double> Sine(double frequency, double amplitude, double phase = 0) {
  std::vector<double> samples(kRate);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    samples[i] = amplitude * std::sin(2 * std::numbers::pi * frequency * static_cast<double>(i) / kRate + phase);
  }
  return samples;
}

TEST(SoundMeter, MeasuresKnownTonesAsTheyAreHeard) {
  // A full-scale sine at 1 kHz reads -3 LUFS; at 100 Hz the weighting takes a little off.
  EXPECT_NEAR(Measure(Sine(997, 0.1), kRate).integrated, -23.0, 0.2);
  // An amplitude of 0.1 is 20 dB below full scale, which takes the -3 of a full tone to -23. A
  // steady tone is as loud at any moment as over its whole length, so both readings agree.
  EXPECT_NEAR(Measure(Sine(997, 0.1), kRate).momentary, -23.0, 0.2);
  EXPECT_LT(Measure(Sine(100, 0.1), kRate).integrated, -23.5);

  // Samples either side of the crest hide it: the true peak finds it.
  const std::vector<double> hidden = Sine(kRate / 4.0, 1, std::numbers::pi / 4);
  // At a quarter of the sample rate, shifted by 45 degrees, the samples fall at 45, 135, 225 and
  // 315 degrees. All of them are 0.707 in size, about -3 dB, though the wave between them reaches
  // 1, which is 0 dB.
  EXPECT_NEAR(*std::ranges::max_element(hidden), std::sqrt(0.5), 1e-6);
  EXPECT_NEAR(Measure(hidden, kRate, true).truePeak, 0, 0.2);

  // The small speaker: 24 dB an octave below 500 Hz, and nothing lost well above it.
  for (const auto& [frequency, least, most] :
       {std::tuple{100.0, -60.0, -50.0}, {250.0, -28.0, -20.0}, {500.0, -3.5, -2.5}, {2000.0, -0.1, 0.1}}) {
    // Taking the loudness of the untouched tone away cancels the meter's own weighting at that
    // frequency and leaves only what the speaker loses. 100 Hz lies 2.3 octaves below 500 Hz, so
    // about 56 dB goes; 250 Hz lies one octave below, so about 24 dB goes.
    const double heard = Measure(ThroughSmallSpeaker(Sine(frequency, 0.5), kRate, true), kRate, true).integrated -
                         Measure(Sine(frequency, 0.5), kRate, true).integrated;
    EXPECT_THAT(heard, testing::AllOf(testing::Ge(least), testing::Le(most))) << frequency << " Hz";
  }
}

struct Measured {
  std::string name;
  Kind kind;
  Wave wave;
  Loudness full;
  Loudness small;
  std::vector<double> timbre;
};

// Reads and measures the folder on the first call and keeps the result, so the tests share one set
// of measurements and may hold references into it.
const std::vector<Measured>& Clips() {
  static const std::vector<Measured> clips = [] {
    std::vector<Measured> measured;
    for (const auto& entry : std::filesystem::directory_iterator(FindAssets() / "sound")) {
      const std::string name = entry.path().stem().string();
      const Kind kind = KindOf(name);
      Wave wave = ReadSound(entry.path());
      const Loudness full = Measure(wave.samples, wave.rate, Loops(kind));
      const Loudness small = Measure(ThroughSmallSpeaker(wave.samples, wave.rate, Loops(kind)), wave.rate, Loops(kind));
      std::vector<double> timbre = Timbre(wave.samples, wave.rate);
      measured.push_back({name, kind, std::move(wave), full, small, std::move(timbre)});
    }
    // A directory is listed in no fixed order; sorting makes failures come out in the same order
    // on every machine.
    std::ranges::sort(measured, {}, &Measured::name);
    return measured;
  }();
  return clips;
}

// The name must belong to a clip in the folder, since the search result is dereferenced directly.
const Measured& Clip(std::string_view name) { return *std::ranges::find(Clips(), name, &Measured::name); }

TEST(SoundLevels, EveryClipPeaksUnderTheCeilingAndSitsInItsKindsBandThroughBothSpeakers) {
  // Without a count, an empty folder would let the loop below pass with nothing checked. Adding or
  // removing a clip means changing this number.
  ASSERT_EQ(Clips().size(), 35);
  for (const Measured& clip : Clips()) {
    const Band band = BandOf(clip.kind);
    EXPECT_EQ(clip.wave.rate, kRate) << clip.name;
    EXPECT_LE(clip.full.truePeak, kTruePeakCeiling) << clip.name << " peaks too high";
    EXPECT_NEAR(LevelOf(clip.kind, clip.full), band.level, band.spread) << clip.name << " through full range";
    // A small speaker moves the middle of the band by the kind's offset but leaves its width
    // alone.
    EXPECT_NEAR(LevelOf(clip.kind, clip.small), band.level + band.speakerOffset, band.spread)
        << clip.name << " through a small speaker";
  }
}

TEST(SoundLevels, EffectsStartAndEndOnSilenceAndLoopsJoinWithoutAStep) {
  constexpr double kStep = 0.01;
  for (const Measured& clip : Clips()) {
    const std::vector<double>& samples = clip.wave.samples;
    ASSERT_GT(samples.size(), 2) << clip.name;
    if (Loops(clip.kind)) {
      // When a loop repeats, its first sample follows its last, so only the gap between them
      // matters. Ends of 0.300 and 0.295 join well in a loop, but would fail as the start or end
      // of an effect.
      EXPECT_LT(std::abs(samples.front() - samples.back()), kStep) << clip.name << " steps at its seam";
    } else {
      EXPECT_LT(std::abs(samples.front()), kStep) << clip.name << " starts with a step";
      EXPECT_LT(std::abs(samples.back()), kStep) << clip.name << " ends with a step";
    }
  }
}

TEST(SoundLevels, TheAttackLoopIsLouderThanEveryAmbientLoopAndFurtherFromThemThanTheyAreFromOneAnother) {
  const Measured& attack = Clip("sunetAtac");
  double nearestToAttack = 1e9;
  std::vector<double> nearestToEach;
  for (const Measured& ambient : Clips()) {
    // The attack clip must be of another kind than Loop: compared with itself it would be 0
    // louder, and the margin of 2 would fail.
    if (ambient.kind != Kind::Loop) continue;
    EXPECT_GE(attack.full.integrated - ambient.full.integrated, 2) << ambient.name;
    EXPECT_GE(attack.small.integrated - ambient.small.integrated, 2) << ambient.name << " through a small speaker";
    nearestToAttack = std::min(nearestToAttack, TimbreDistance(attack.timbre, ambient.timbre));
    // Larger than a real distance, so the first other loop replaces it.
    double nearest = 1e9;
    for (const Measured& other : Clips()) {
      if (other.kind == Kind::Loop && other.name != ambient.name) {
        nearest = std::min(nearest, TimbreDistance(ambient.timbre, other.timbre));
      }
    }
    nearestToEach.push_back(nearest);
  }
  // One ambient loop, the cold chords, stands far from all the rest; the attack must stand further off than any other.
  EXPECT_GT(nearestToAttack, 6);
  // Counts the ambient loops whose nearest neighbour is at least as far off as the attack's
  // nearest. With the attack at 7, neighbours at 3, 3 and 9 pass, as one is allowed; 3, 8 and 9 do
  // not.
  EXPECT_LE(std::ranges::count_if(nearestToEach, [&](double nearest) { return nearest >= nearestToAttack; }), 1)
      << "the attack sounds like one more ambient loop";
}

}  // namespace
}  // namespace dustwell::sound
