#include "mastering.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace dustwell::sound {
namespace {

constexpr double kEffectSilence = -64;
/// The limiter's ceiling for samples, a little under the true-peak ceiling, since peaks between samples run higher.
constexpr double kSampleCeiling = kTruePeakCeiling - 0.6;

/// A feedback delay network: eight delay lines of prime lengths, each damped and fed back into all
/// the others through a Householder reflection, which scatters energy without adding any.
Signal Reverberate(Signal signal, const Room& room) {
  constexpr std::array<std::size_t, 8> kLengths = {523, 641, 769, 907, 1061, 1249, 1453, 1697};
  constexpr double kLineCount = kLengths.size();
  constexpr double kDamping = 0.3;
  struct Line {
    Signal cells;
    double feedback;
    double output = 0;
  };
  std::vector<Line> lines;
  for (const std::size_t length : kLengths) {
    lines.push_back({Signal(length), FromDecibels(-60 * ToSeconds(length) / room.decay)});
  }

  for (std::size_t i = 0; i < signal.size(); ++i) {
    double sum = 0;
    for (Line& line : lines) {
      line.output = std::lerp(line.feedback * line.cells[i % line.cells.size()], line.output, kDamping);
      sum += line.output;
    }
    double input = signal[i];
    for (Line& line : lines) {
      line.cells[i % line.cells.size()] = input + line.output - 2 * sum / kLineCount;
      input = -input;
    }
    signal[i] += room.wet * sum / kLineCount * 2;
  }
  return signal;
}

/// Removes DC, rumble that no small speaker plays, and the sharpest treble.
Signal Soften(const Signal& signal) { return Filter(Filter(signal, Pass::High, 50), Pass::Low, 6000); }

/// A look-ahead limiter. The gain dips as far as each peak needs, smoothly on both sides of it.
Signal Limit(const Signal& signal) {
  constexpr double kAttackStep = 1 / (0.004 * kSampleRate);
  constexpr double kReleaseStep = 1 / (0.06 * kSampleRate);
  const double ceiling = FromDecibels(kSampleCeiling);
  Signal gain(signal.size());
  double level = 1;
  for (std::size_t i = 0; i < signal.size(); ++i) {
    level = std::min(std::lerp(level, 1.0, kReleaseStep), ceiling / std::max(ceiling, std::abs(signal[i])));
    gain[i] = level;
  }
  Signal limited(signal.size());
  for (std::size_t i = signal.size(); i-- > 0;) {
    level = std::min(std::lerp(level, 1.0, kAttackStep), gain[i]);
    limited[i] = level * signal[i];
  }
  return limited;
}

/// Moves the seam back to the quietest pair of samples in the last few milliseconds.
Signal StartOnZeroCrossing(Signal loop) {
  const auto loudness = [](Signal::iterator seam) { return std::abs(seam[-1]) + std::abs(seam[0]); };
  auto best = loop.end() - 1;
  for (auto seam = loop.end() - static_cast<std::ptrdiff_t>(ToSamples(0.04)); seam != loop.end(); ++seam) {
    if (loudness(seam) < loudness(best)) {
      best = seam;
    }
  }
  std::rotate(loop.begin(), best, loop.end());
  return loop;
}

/// How far a sound is from the middle of its kind's band, in dB: the mean of the misses through full range and
/// through the small speaker, so that neither way of hearing it is favoured.
double Miss(const Signal& signal, Kind kind, bool loop) {
  const Band band = BandOf(kind);
  const double full = LevelOf(kind, Measure(signal, kSampleRate, loop));
  const double small = LevelOf(kind, Measure(ThroughSmallSpeaker(signal, kSampleRate, loop), kSampleRate, loop));
  return ((band.level - full) + (band.level + band.speakerOffset - small)) / 2;
}

/// Scales into the band and limits the peaks. Limiting lowers the level a little, so the gain is corrected a few
/// times over; last, the whole is lowered if a peak between samples still passes the ceiling.
Signal Level(const Signal& signal, Kind kind, bool loop) {
  const auto limit = [loop](const Signal& scaled) { return loop ? ProcessLoop(scaled, Limit) : Limit(scaled); };
  Signal levelled = signal;
  double gain = 1;
  for (int attempt = 0; attempt < 4; ++attempt) {
    gain *= FromDecibels(Miss(levelled, kind, loop));
    levelled = limit(Scale(signal, gain));
  }
  const double over = Measure(levelled, kSampleRate, loop).truePeak - (kTruePeakCeiling - 0.1);
  return over > 0 ? Scale(levelled, FromDecibels(-over)) : levelled;
}

}  // namespace

Signal ProcessLoop(const Signal& loop, const std::function<Signal(const Signal&)>& process) {
  Signal passes;
  for (int pass = 0; pass < 3; ++pass) {
    passes.insert(passes.end(), loop.begin(), loop.end());
  }
  passes = process(passes);
  const auto length = std::ssize(loop);
  return Signal(passes.begin() + length, passes.begin() + 2 * length);
}

Signal MasterEffect(Signal dry, const Room& room, Kind kind) {
  dry.resize(dry.size() + ToSamples(room.decay));
  Signal clip = Level(Soften(Reverberate(dry, room)), kind, false);
  while (!clip.empty() && std::abs(clip.back()) < FromDecibels(kEffectSilence)) {
    clip.pop_back();
  }
  const double seconds = ToSeconds(clip.size());
  return Shape(clip, Held(0.001, 0.15 * seconds, seconds));
}

Signal MasterLoop(const Signal& dry, const Room& room, Kind kind) {
  const Signal wet = ProcessLoop(dry, [&](const Signal& passes) { return Soften(Reverberate(passes, room)); });
  return StartOnZeroCrossing(Level(wet, kind, true));
}

}  // namespace dustwell::sound
