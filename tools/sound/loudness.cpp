/*
 * Measures sounds: how loud they are, how high they peak, what they keep through a small speaker,
 * and their timbre and beat. ReadSound turns a file into samples within -1 to 1 and a rate, which
 * the measures take. Measure weights the samples, cuts their energy into overlapping blocks and
 * gates those, while the peak is taken from the unweighted samples. BandOf gives the figures for a
 * kind of clip, and LevelOf picks which loudness stands for it. No state is kept between calls.
 */
#include "loudness.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <numbers>
#include <numeric>
#include <stdexcept>
#include <utility>

namespace dustwell::sound {
namespace {

constexpr double kPi = std::numbers::pi;
// The floor for the logarithm of nothing, and also the first gate in Gated.
constexpr double kSilence = -70;

/// A two-pole filter in direct form I.
struct Biquad {
  // The coefficients are already divided by the leading feedback one, which is why there is no a0.
  double b0, b1, b2, a1, a2;

  std::vector<double> Run(std::span<const double> input) const {
    std::vector<double> output(input.size());
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (std::size_t i = 0; i < input.size(); ++i) {
      const double y = b0 * input[i] + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
      // The output must be worked out before this shift. Each exchange stores the new value and
      // hands the old one down a place.
      x2 = std::exchange(x1, input[i]);
      y2 = std::exchange(y1, y);
      output[i] = y;
    }
    return output;
  }
};

/// A resonant high-pass at `frequency`, found through the bilinear transform.
Biquad HighPass(double frequency, double q, int rate) {
  const double k = std::tan(kPi * frequency / rate);
  const double norm = 1 + k / q + k * k;
  const double b = 1 / norm;
  // The numerator b, -2b, b sums to zero, so a constant offset is removed entirely.
  return {b, -2 * b, b, 2 * (k * k - 1) / norm, (1 - k / q + k * k) / norm};
}

/// The K-weighting: a shelf of +4 dB above 1.7 kHz, for the head, and a high-pass at 38 Hz.
std::vector<double> KWeighted(std::span<const double> samples, int rate) {
  constexpr double kShelfFrequency = 1681.974450955533;
  constexpr double kShelfGain = 3.999843853973347;
  constexpr double kShelfQ = 0.7071752369554196;
  // The coefficients are worked out from the rate, so the same curve holds at 44100 and at 48000.
  const double k = std::tan(kPi * kShelfFrequency / rate);
  // About 1.585, the gain in amplitude far above the shelf. The next value is close to its square
  // root, 1.259, and sets the middle of the slope.
  const double high = std::pow(10, kShelfGain / 20);
  const double band = std::pow(high, 0.4996667741545416);
  const double norm = 1 + k / kShelfQ + k * k;
  const Biquad shelf{(high + band * k / kShelfQ + k * k) / norm, 2 * (k * k - high) / norm,
                     (high - band * k / kShelfQ + k * k) / norm, 2 * (k * k - 1) / norm,
                     (1 - k / kShelfQ + k * k) / norm};
  return HighPass(38.13547087602444, 0.5003270373238773, rate).Run(shelf.Run(samples));
}

/// Two passes of a loop, so that filters have settled by the second.
std::vector<double> Twice(std::span<const double> samples) {
  std::vector<double> twice(samples.begin(), samples.end());
  twice.insert(twice.end(), samples.begin(), samples.end());
  return twice;
}

/// Runs a process over a loop as if it had always been playing.
template <typename Process>
std::vector<double> Looped(std::span<const double> samples, bool loop, Process process) {
  if (!loop) return process(samples);
  // The process must return as many samples as it is given: 100 samples go in as 200, and the last
  // 100 come back.
  const std::vector<double> done = process(Twice(samples));
  return {done.begin() + std::ssize(samples), done.end()};
}

// A mean square of 0.5 gives -0.691 - 3.01, about -3.7. Zero has no logarithm, so it gets the
// floor.
double LoudnessOf(double meanSquare) { return meanSquare > 0 ? -0.691 + 10 * std::log10(meanSquare) : kSilence; }

/// The mean square of each window of `window` samples, a quarter window apart. A sound shorter than a window is
/// measured as one window with silence after it.
std::vector<double> Blocks(std::span<const double> weighted, std::size_t window) {
  // sums[i] is the energy before sample i, so a window of any length costs one subtraction.
  std::vector<double> sums(weighted.size() + 1);
  for (std::size_t i = 0; i < weighted.size(); ++i) sums[i + 1] = sums[i] + weighted[i] * weighted[i];
  std::vector<double> blocks;
  const std::size_t hop = window / 4;
  // The test for zero lets the first block through however short the input is, so the result is
  // never empty. With a window of 19200, 24000 samples give blocks at 0 and 4800.
  for (std::size_t start = 0; start == 0 || start + window <= weighted.size(); start += hop) {
    const std::size_t end = std::min(start + window, weighted.size());
    blocks.push_back((sums[end] - sums[start]) / static_cast<double>(window));
  }
  return blocks;
}

double Gated(const std::vector<double>& blocks) {
  const auto meanAbove = [&](double gate) {
    double sum = 0;
    int count = 0;
    for (const double block : blocks) {
      if (LoudnessOf(block) > gate) {
        sum += block;
        ++count;
      }
    }
    return count == 0 ? 0 : sum / count;
  };
  // Means are taken of energy, not of decibels. With half the blocks at -20 and half at -50, the
  // first mean is about -23, the gate falls at -33, and the quiet half drops out to leave -20.
  const double absolute = meanAbove(kSilence);
  return LoudnessOf(meanAbove(LoudnessOf(absolute) - 10));
}

/// Four times the rate, through a windowed sinc, to find the peaks between samples.
double TruePeak(std::span<const double> samples, bool loop) {
  constexpr int kReach = 16;
  constexpr int kPhases = 4;
  std::vector<double> taps[kPhases];
  // Phase 0 would be the samples themselves, which are scanned below, and would divide zero by
  // zero in the sinc.
  for (int phase = 1; phase < kPhases; ++phase) {
    for (int tap = -kReach + 1; tap <= kReach; ++tap) {
      const double x = tap - static_cast<double>(phase) / kPhases;
      const double window = 0.5 + 0.5 * std::cos(kPi * x / kReach);
      taps[phase].push_back(std::sin(kPi * x) / (kPi * x) * window);
    }
  }
  const auto size = std::ssize(samples);
  const auto at = [&](std::ptrdiff_t i) {
    // The remainder of a negative number is negative in C++, so the size is added: in a loop of
    // 100, index -1 becomes 99.
    if (loop) return samples[((i % size) + size) % size];
    return i < 0 || i >= size ? 0.0 : samples[i];
  };
  // A band-limited sound rises well under 6 dB between samples, so only the stretches near the samples' own peak are
  // looked into.
  double peak = 0;
  for (const double sample : samples) peak = std::max(peak, std::abs(sample));
  const double worthLooking = peak / 2;
  // Starting at -1 covers the gap before the first sample, which in a loop is the seam.
  for (std::ptrdiff_t i = -1; i < size; ++i) {
    if (std::abs(at(i)) < worthLooking && std::abs(at(i + 1)) < worthLooking) continue;
    for (int phase = 1; phase < kPhases; ++phase) {
      double value = 0;
      for (int tap = -kReach + 1; tap <= kReach; ++tap) value += taps[phase][tap + kReach - 1] * at(i + tap);
      peak = std::max(peak, std::abs(value));
    }
  }
  return ToDecibels(peak);
}

// Transforms in place, without scaling. The size must be a power of two, since the runs double in
// length until they span the data.
void Fft(std::vector<std::complex<double>>& data) {
  const std::size_t size = data.size();
  // Puts the data in bit-reversed order, with j counting from the top bit down: of 8 entries, 1
  // swaps with 4 and 3 with 6. The test i < j keeps a pair from being swapped back.
  for (std::size_t i = 1, j = 0; i < size; ++i) {
    std::size_t bit = size >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(data[i], data[j]);
  }
  for (std::size_t length = 2; length <= size; length <<= 1) {
    const std::complex<double> turn = std::polar(1.0, -2 * kPi / static_cast<double>(length));
    for (std::size_t start = 0; start < size; start += length) {
      std::complex<double> w = 1;
      for (std::size_t k = 0; k < length / 2; ++k, w *= turn) {
        const std::complex<double> even = data[start + k];
        const std::complex<double> odd = data[start + k + length / 2] * w;
        data[start + k] = even + odd;
        data[start + k + length / 2] = even - odd;
      }
    }
  }
}

double Distance(std::span<const double> a, std::span<const double> b) {
  // Timbres taken at different rates can differ in their number of bands, and end here.
  if (a.size() != b.size() || a.empty()) throw std::invalid_argument("measures of different shapes");
  double sum = 0;
  for (std::size_t i = 0; i < a.size(); ++i) sum += (a[i] - b[i]) * (a[i] - b[i]);
  return std::sqrt(sum / static_cast<double>(a.size()));
}

}  // namespace

// The factor is 20 because a gain is an amplitude: 0.5 gives about -6 dB. Gains below the floor
// are raised to it.
double ToDecibels(double gain) { return gain > 0 ? std::max(kSilence, 20 * std::log10(gain)) : kSilence; }

Loudness Measure(std::span<const double> samples, int rate, bool loop) {
  const std::vector<double> weighted = Looped(samples, loop, [rate](auto s) { return KWeighted(s, rate); });
  // Multiplying before dividing keeps the 0.4 s window whole: 44100 gives 17640, where 4 / 10
  // alone would be 0 in integers.
  const std::vector<double> momentary = Blocks(weighted, static_cast<std::size_t>(rate) * 4 / 10);
  const std::vector<double> shortTerm = Blocks(weighted, static_cast<std::size_t>(rate) * 3);
  return {.integrated = Gated(momentary),
          .momentary = LoudnessOf(std::ranges::max(momentary)),
          .shortTerm = LoudnessOf(std::ranges::max(shortTerm)),
          .truePeak = TruePeak(samples, loop)};
}

std::vector<double> ThroughSmallSpeaker(std::span<const double> samples, int rate, bool loop) {
  // Two stages of a Butterworth high-pass of the fourth order.
  return Looped(samples, loop, [rate](auto s) {
    // The two Q values multiply to 0.707, so together the stages are 3 dB down at 500 Hz.
    return HighPass(500, 1.3065629648763766, rate).Run(HighPass(500, 0.5411961001461971, rate).Run(s));
  });
}

// A name that matches nothing here counts as an effect, so a new loop must be added to be treated
// as one.
Kind KindOf(std::string_view clip) {
  if (clip.starts_with("click")) return Kind::Click;
  if (clip.starts_with("sunetBackGround")) return Kind::Loop;
  if (clip == "sunetAtac") return Kind::Attack;
  if (clip == "muzicaFinal") return Kind::Music;
  return Kind::Effect;
}

bool Loops(Kind kind) { return kind == Kind::Loop || kind == Kind::Attack || kind == Kind::Music; }

Band BandOf(Kind kind) {
  switch (kind) {
    case Kind::Effect:
      return {.level = -16, .speakerOffset = -3, .spread = 3};
    case Kind::Click:
      return {.level = -24, .speakerOffset = -1, .spread = 3};
    case Kind::Loop:
      return {.level = -18, .speakerOffset = -4, .spread = 2.5};
    case Kind::Attack:
      return {.level = -13, .speakerOffset = -3, .spread = 2};
    case Kind::Music:
      return {.level = -18, .speakerOffset = -4, .spread = 2.5};
  }
  return {};
}

double LevelOf(Kind kind, const Loudness& loudness) {
  // Short sounds go by their loudest 0.4 s, and those that loop by their gated average.
  return kind == Kind::Effect || kind == Kind::Click ? loudness.momentary : loudness.integrated;
}

std::vector<double> Timbre(std::span<const double> samples, int rate) {
  constexpr std::size_t kFrame = 2048;
  std::vector<double> power(kFrame / 2);
  std::vector<std::complex<double>> frame(kFrame);
  // Frames overlap by half, and the maximum ensures one frame for a short sound, filled up with
  // zeros. For 5000 samples they start at 0, 1024 and 2048.
  for (std::size_t start = 0; start + kFrame <= std::max(samples.size(), kFrame); start += kFrame / 2) {
    for (std::size_t i = 0; i < kFrame; ++i) {
      const double window = 0.5 - 0.5 * std::cos(2 * kPi * static_cast<double>(i) / kFrame);
      frame[i] = start + i < samples.size() ? samples[start + i] * window : 0;
    }
    Fft(frame);
    for (std::size_t bin = 0; bin < power.size(); ++bin) power[bin] += std::norm(frame[bin]);
  }
  std::vector<double> bands;
  const double binWidth = static_cast<double>(rate) / kFrame;
  // Bands a third of an octave wide, from 100 Hz up to the last whose upper edge fits under half
  // the rate.
  for (double middle = 100; middle * std::pow(2, 1.0 / 6) <= rate / 2.0; middle *= std::pow(2, 1.0 / 3)) {
    // The tiny start keeps the logarithm finite when a band holds no energy.
    double sum = 1e-12;
    for (std::size_t bin = 0; bin < power.size(); ++bin) {
      const double frequency = static_cast<double>(bin) * binWidth;
      if (frequency >= middle * std::pow(2, -1.0 / 6) && frequency < middle * std::pow(2, 1.0 / 6)) sum += power[bin];
    }
    bands.push_back(10 * std::log10(sum));
  }
  const double mean = std::accumulate(bands.begin(), bands.end(), 0.0) / static_cast<double>(bands.size());
  // Taking off the mean removes the overall level, so a louder copy of a sound keeps practically
  // the same timbre.
  for (double& band : bands) band -= mean;
  return bands;
}

double TimbreDistance(std::span<const double> a, std::span<const double> b) { return Distance(a, b); }

double Beat(std::span<const double> samples, int rate) {
  // The rise of the level, every 10 ms, in dB.
  const std::size_t hop = static_cast<std::size_t>(rate) / 100;
  std::vector<double> rises;
  double last = kSilence;
  for (std::size_t start = 0; start + hop <= samples.size(); start += hop) {
    double sum = 0;
    for (std::size_t i = start; i < start + hop; ++i) sum += samples[i] * samples[i];
    const double level = ToDecibels(std::sqrt(sum / static_cast<double>(hop)));
    // Falls count as zero, so that only onsets mark the beat.
    rises.push_back(std::max(0.0, level - last));
    last = level;
  }
  double beat = 0;
  double strongest = -1;
  for (double frequency = 0.5; frequency <= 10; frequency += 0.25) {
    std::complex<double> sum = 0;
    for (std::size_t i = 0; i < rises.size(); ++i) {
      sum += rises[i] * std::polar(1.0, -2 * kPi * frequency * static_cast<double>(i) / 100);
    }
    // Starting from -1 lets the first frequency win even when nothing rises, so silence gives 0.5.
    // Ties keep the slower beat, and 2 means 120 beats a minute.
    if (std::abs(sum) > strongest) {
      strongest = std::abs(sum);
      beat = frequency;
    }
  }
  return beat;
}

Wave ReadSound(const std::filesystem::path& file, int rawRate) {
  std::ifstream in(file, std::ios::binary);
  const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
  if (!in.eof() && !in) throw std::runtime_error("can't read " + file.string());
  const auto word = [&](std::size_t at, int size) {
    std::uint32_t value = 0;
    // Reads the lowest byte first, and at() throws past the end of the file: the bytes 44 AC 00
    // 00, in hex, give 44100.
    for (int i = size; i-- > 0;) value = value << 8 | static_cast<unsigned char>(bytes.at(at + i));
    return value;
  };
  Wave wave{.rate = rawRate};
  std::size_t data = 0;
  std::size_t length = bytes.size();
  if (bytes.size() >= 12 && std::memcmp(bytes.data(), "RIFF", 4) == 0) {
    length = 0;
    // A chunk is an 8-byte header, its contents and a padding byte if their length is odd: 5 bytes
    // of contents move on by 14.
    for (std::size_t at = 12; at + 8 <= bytes.size(); at += 8 + word(at + 4, 4) + (word(at + 4, 4) & 1)) {
      if (std::memcmp(&bytes[at], "fmt ", 4) == 0) {
        if (word(at + 8, 2) != 1 || word(at + 10, 2) != 1 || word(at + 22, 2) != 16) {
          throw std::runtime_error(file.string() + " is not 16-bit mono PCM");
        }
        wave.rate = static_cast<int>(word(at + 12, 4));
      } else if (std::memcmp(&bytes[at], "data", 4) == 0) {
        data = at + 8;
        // The stated length is cut to what the file really holds.
        length = std::min<std::size_t>(word(at + 4, 4), bytes.size() - data);
      }
    }
    // Zero can mean that no data chunk was found, because samples in a RIFF file start at byte 20
    // or later.
    if (data == 0) throw std::runtime_error(file.string() + " has no samples");
  }
  for (std::size_t at = data; at + 2 <= data + length; at += 2) {
    // The cast brings back the sign, so 0xFFFF is -1 and the range runs from -1 to just under 1.
    // An odd last byte is left out by the loop's test.
    wave.samples.push_back(static_cast<std::int16_t>(word(at, 2)) / 32768.0);
  }
  return wave;
}

}  // namespace dustwell::sound
