/*
 * Makes and reshapes sounds as plain vectors of samples. Noise, Grains and Tone produce raw
 * material; Filter and Shape bend it with curves, which are functions asked for a value at each
 * sample's time; Add mixes the results. Ring and Pluck chain these steps into finished notes with
 * a peak of 1. Functions that alter a signal take it by value and return it, so callers can move a
 * buffer through a chain without copying it. Randomness comes from seeds passed in, and no state
 * is kept between calls.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

namespace dustwell::sound {
namespace {

/// Partials above this are left out, so that nothing aliases.
constexpr double kHighestPartial = 0.45 * kSampleRate;

/// An S-curve from 0 to 1, flat at both ends.
double Ease(double progress) {
  // The clamp lets envelopes ask for times before or after a ramp and get its end value. A quarter
  // of the way along, the result is about 0.16.
  const double x = std::clamp(progress, 0.0, 1.0);
  return x * x * (3 - 2 * x);
}

/// The share of a sound that is left after `time`.
double Remaining(double time, double decay) { return FromDecibels(-60 * time / decay); }

/// The shape of a string as it is let go: a triangle, roughened by the pick.
Signal PulledString(std::size_t length, double brightness, std::uint32_t seed) {
  constexpr double kPickPosition = 0.18;
  Signal string = Filter(Noise(ToSeconds(length), seed), Pass::Low, 600 + 3400 * brightness);
  for (std::size_t i = 0; i < length; ++i) {
    const double x = static_cast<double>(i) / static_cast<double>(length);
    const double triangle = std::min(x / kPickPosition, (1 - x) / (1 - kPickPosition));
    string[i] = triangle + 1.5 * brightness * string[i];
  }
  // The low-pass in Pluck's loop does nothing to a constant offset, which would linger under the
  // note as long as its slowest partial. Taking out the mean here prevents that.
  const double mean = std::accumulate(string.begin(), string.end(), 0.0) / static_cast<double>(length);
  for (double& sample : string) {
    sample -= mean;
  }
  return string;
}

}  // namespace

std::size_t ToSamples(double seconds) { return static_cast<std::size_t>(std::lround(seconds * kSampleRate)); }

double ToSeconds(std::size_t samples) { return static_cast<double>(samples) / kSampleRate; }

double FromDecibels(double decibels) { return std::pow(10.0, decibels / 20); }

double Peak(const Signal& signal) {
  double peak = 0;
  for (const double sample : signal) {
    peak = std::max(peak, std::abs(sample));
  }
  return peak;
}

double Rms(const Signal& signal) {
  const double energy = std::inner_product(signal.begin(), signal.end(), signal.begin(), 0.0);
  return std::sqrt(energy / static_cast<double>(signal.size()));
}

double Random::Between(double low, double high) {
  // The engine's largest value is the divisor, so both `low` and `high` can come up. Each call
  // takes one number from the engine.
  return std::lerp(low, high, static_cast<double>(engine_()) / static_cast<double>(std::mt19937::max()));
}

std::uint32_t Random::NextSeed() { return static_cast<std::uint32_t>(engine_()); }

Curve Constant(double value) {
  return [value](double) { return value; };
}

Curve Through(std::vector<Breakpoint> points) {
  return [path = std::move(points)](double time) {
    for (std::size_t i = 1; i < path.size(); ++i) {
      const Breakpoint& from = path[i - 1];
      const Breakpoint& to = path[i];
      // The points must be in order of time. Two at the same time make a jump, because the loop
      // passes the later one as soon as `time` reaches it.
      if (time < to.time) {
        return std::lerp(from.value, to.value, Ease((time - from.time) / (to.time - from.time)));
      }
    }
    return path.back().value;
  };
}

Curve Struck(double attack, double decay) {
  // Both branches give 1 at the end of the attack, so there is no step between them. With an
  // attack of 0 the division is never reached for times from 0 on.
  return [=](double time) { return time < attack ? Ease(time / attack) : Remaining(time - attack, decay); };
}

Curve Held(double attack, double release, double seconds) {
  // If the attack and release overlap, the product stays below 1: with both at 1 second in a sound
  // of 1 second, the middle reaches only 0.25.
  return [=](double time) { return Ease(time / attack) * Ease((seconds - time) / release); };
}

Signal Noise(double seconds, std::uint32_t seed) {
  Random random(seed);
  Signal noise(ToSamples(seconds));
  for (double& sample : noise) {
    sample = random.Between(-1, 1);
  }
  return noise;
}

Signal Grains(double seconds, double density, std::uint32_t seed) {
  Random random(seed);
  Signal grains(ToSamples(seconds));
  for (double& sample : grains) {
    // Each sample has a chance of density / kSampleRate, so a density of 2205 fills about one
    // sample in ten.
    if (random.Between(0, kSampleRate) < density) {
      sample = random.Between(-1, 1);
    }
  }
  return grains;
}

Signal Tone(double seconds, const Curve& pitch, const std::vector<double>& harmonics) {
  Signal tone(ToSamples(seconds));
  double phase = 0;
  for (std::size_t i = 0; i < tone.size(); ++i) {
    const double frequency = pitch(ToSeconds(i));
    double number = 1;
    for (const double level : harmonics) {
      // The limit is 9922.5 Hz, tested at every sample because the pitch may glide. At 1000 Hz the
      // ninth harmonic sounds and the tenth is silent.
      if (number * frequency < kHighestPartial) {
        // Staggered phases (Schroeder's) keep the harmonics from piling up into a spike.
        tone[i] += level * std::sin(number * phase + number * (number - 1) / 2);
      }
      ++number;
    }
    // Adding up the phase keeps the wave unbroken while the pitch moves; computing it from time
    // and the current frequency would make it jump.
    phase += kTau * frequency / kSampleRate;
  }
  return tone;
}

Signal Ring(const std::vector<Mode>& modes, double pitch, double decay) {
  constexpr double kContactTime = 0.0015;
  Signal ring;
  for (const Mode& mode : modes) {
    const double seconds = decay * mode.decay;
    const Signal sine = Tone(kContactTime + seconds, Constant(pitch * mode.ratio));
    Add(ring, Shape(sine, Struck(kContactTime, seconds)), 0, mode.level);
  }
  return Normalise(ring);
}

Signal Pluck(double pitch, double decay, double brightness, std::uint32_t seed) {
  // One trip round the loop must last one period: whole samples in the delay line, `damping` of a
  // sample in the low-pass, and the fraction that is left in an all-pass.
  const double damping = 0.5 - 0.35 * brightness;
  const double delay = kSampleRate / pitch - damping;
  // Taking off half a sample leaves 0.5 to 1.5 for the all-pass, which keeps `tuning` between -0.2
  // and 1/3. At 220 Hz and brightness 0, the delay of 99.73 splits into 99 and 0.73, and `tuning`
  // is about 0.16.
  const double whole = std::floor(delay - 0.5);
  const double tuning = (1 - (delay - whole)) / (1 + (delay - whole));
  // The loss for one trip round the loop. At 220 Hz and a decay of 2 seconds, 440 trips multiply
  // up to 0.001, which is -60 dB.
  const double feedback = Remaining(1 / pitch, decay);

  Signal string = PulledString(static_cast<std::size_t>(whole), brightness, seed);
  Signal output(ToSamples(decay));
  double previous = 0;
  double allPassState = 0;
  for (std::size_t i = 0; i < output.size(); ++i) {
    double& cell = string[i % string.size()];
    output[i] = cell;
    const double damped = feedback * std::lerp(cell, previous, damping);
    // The old value must be saved before the cell is overwritten, as the next sample's low-pass
    // needs it. The all-pass state below in turn needs the new one.
    previous = cell;
    cell = tuning * damped + allPassState;
    allPassState = damped - tuning * cell;
  }
  return Normalise(Shape(output, Held(0.003, 0.05, decay)));
}

Signal Filter(Signal signal, Pass pass, const Curve& cutoff, double q) {
  double bandState = 0;
  double lowState = 0;
  for (std::size_t i = 0; i < signal.size(); ++i) {
    const double g = std::tan(std::numbers::pi * cutoff(ToSeconds(i)) / kSampleRate);
    // The high output depends on the band and low outputs of the same sample, so the three
    // equations are solved together here instead of using the last sample's values. The cutoff
    // must stay under half the sample rate, where the tangent has its pole.
    const double high = (signal[i] - (1 / q + g) * bandState - lowState) / (1 + g / q + g * g);
    const double band = g * high + bandState;
    const double low = g * band + lowState;
    bandState = band + g * high;
    lowState = low + g * band;
    switch (pass) {
      case Pass::Low:
        signal[i] = low;
        break;
      case Pass::Band:
        // The raw band output peaks at `q`, so dividing by it gives a gain of 1 at the cutoff
        // however narrow the band is.
        signal[i] = band / q;
        break;
      case Pass::High:
        signal[i] = high;
        break;
    }
  }
  return signal;
}

Signal Filter(Signal signal, Pass pass, double cutoff, double q) {
  return Filter(std::move(signal), pass, Constant(cutoff), q);
}

Signal Shape(Signal signal, const Curve& envelope) {
  for (std::size_t i = 0; i < signal.size(); ++i) {
    signal[i] *= envelope(ToSeconds(i));
  }
  return signal;
}

Signal Scale(Signal signal, double gain) { return Shape(std::move(signal), Constant(gain)); }

Signal Normalise(Signal signal) {
  const double peak = Peak(signal);
  // Silence, or an empty signal, has a peak of 0 and passes through unchanged.
  return Scale(std::move(signal), peak > 0 ? 1 / peak : 1);
}

Signal Damp(Signal signal, double seconds, double release) {
  signal.resize(ToSamples(seconds));
  return Shape(std::move(signal), Through({{seconds - release, 1}, {seconds, 0}}));
}

void Add(Signal& mix, const Signal& part, double start, double gain) {
  const std::size_t offset = ToSamples(start);
  // The larger size is taken so that a short part never cuts the mix: 100 samples with 50 added at
  // 80 become 130, while 10 added at 0 leave 100.
  mix.resize(std::max(mix.size(), offset + part.size()));
  for (std::size_t i = 0; i < part.size(); ++i) {
    mix[offset + i] += gain * part[i];
  }
}

}  // namespace dustwell::sound
