#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <numbers>
#include <random>
#include <vector>

/// The building blocks of every clip: noise, filters, envelopes and oscillators.
/// Times are in seconds, frequencies in hertz, and a decay is the time taken to fall by 60 dB.
namespace dustwell::sound {

inline constexpr int kSampleRate = 22050;
inline constexpr double kTau = 2 * std::numbers::pi;

/// Mono audio at kSampleRate. Full scale is 1, but any level will do until mastering.
using Signal = std::vector<double>;

/// A value that changes with the time since the start of a sound.
using Curve = std::function<double(double)>;

std::size_t ToSamples(double seconds);
double ToSeconds(std::size_t samples);
double FromDecibels(double decibels);
double Peak(const Signal& signal);
double Rms(const Signal& signal);

/// Repeatable random numbers. The standard fixes what its engines produce but not what its
/// distributions do, so the scaling is done here.
class Random {
 public:
  explicit Random(std::uint32_t seed) : engine_(seed) {}

  double Between(double low, double high);
  std::uint32_t NextSeed();

 private:
  std::mt19937 engine_;
};

enum class Pass { Low, Band, High };

struct Breakpoint {
  double time;
  double value;
};

Curve Constant(double value);

/// Eases from each point to the next, and holds the first and last values outside them.
Curve Through(std::vector<Breakpoint> points);

/// The envelope of something struck: up to 1 during the attack, then an exponential fall.
Curve Struck(double attack, double decay);

/// The envelope of something blown or bowed: up to 1, level, and back to 0 at `seconds`.
Curve Held(double attack, double release, double seconds);

Signal Noise(double seconds, std::uint32_t seed);

/// Scattered impulses, `density` a second: gravel, crackle or rustle once filtered.
Signal Grains(double seconds, double density, std::uint32_t seed);

/// An additive oscillator, given the level of each harmonic from the fundamental up.
Signal Tone(double seconds, const Curve& pitch, const std::vector<double>& harmonics = {1});

/// One of the ways in which a struck object rings.
struct Mode {
  double ratio;  ///< Frequency, as a multiple of the object's pitch.
  double level;
  double decay;  ///< As a share of the object's decay.
};

/// Modal synthesis: a struck object as a sum of decaying sines.
Signal Ring(const std::vector<Mode>& modes, double pitch, double decay);

/// A Karplus-Strong string. Brightness runs from 0 (a thumb) to 1 (a hard pick).
Signal Pluck(double pitch, double decay, double brightness, std::uint32_t seed);

/// A two-pole state-variable filter, which stays stable while its cutoff moves.
/// A `q` of 0.7 is flat; higher values resonate.
Signal Filter(Signal signal, Pass pass, const Curve& cutoff, double q = 0.7);
Signal Filter(Signal signal, Pass pass, double cutoff, double q = 0.7);

Signal Shape(Signal signal, const Curve& envelope);
Signal Scale(Signal signal, double gain);

/// Scales to a peak of 1.
Signal Normalise(Signal signal);

/// Cuts or pads to `seconds`, fading out over the last `release` of them.
Signal Damp(Signal signal, double seconds, double release);

/// Adds `part` to `mix`, which grows to hold it.
void Add(Signal& mix, const Signal& part, double start = 0, double gain = 1);

}  // namespace dustwell::sound
