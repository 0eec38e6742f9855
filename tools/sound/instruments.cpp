/*
 * Makes the voices by layering a few sources, such as plucked strings, harmonics, noise and
 * ringing modes, then filtering them and shaping their loudness over time. No voice keeps state:
 * the pitch, length and seed passed in are what tell two notes apart. Thud and Burst also serve as
 * the body and the contact of the drums.
 */
#include "instruments.h"

#include <cmath>

namespace dustwell::sound {
namespace {

/// Two strings tuned a hair apart, which beat slowly against each other.
Signal Course(const Note& note, double decay, double brightness) {
  // At 440 Hz the strings sound at about 439.65 and 440.70 Hz, so they beat about once a second.
  // The second is at half gain, so the beat never cancels the note.
  Signal strings = Pluck(note.pitch * 0.9992, decay, brightness, note.seed);
  Add(strings, Pluck(note.pitch * 1.0016, decay, brightness, note.seed + 1), 0, 0.5);
  return Normalise(strings);
}

/// The pitch of a blown note: it slides up from a little flat, and vibrato sets in as it is held.
Curve BlownPitch(double pitch, double vibrato) {
  const Curve scoop = Through({{0, 0.982}, {0.08, 1}});
  const Curve depth = Through({{0.2, 0}, {0.8, vibrato}});
  // Captured by value, since the curve is used after this function has returned. A note at 440 Hz
  // starts near 432 Hz and is in tune after 0.08 s.
  return [=](double time) { return pitch * (scoop(time) + depth(time) * std::sin(kTau * 4.9 * time)); };
}

}  // namespace

Signal Lute(const Note& note) {
  constexpr double kBodyResonance = 420;
  Signal lute = Course(note, 3.6, 0.7);
  Add(lute, Filter(lute, Pass::Band, kBodyResonance, 2), 0, 0.6);
  return Normalise(Damp(lute, note.seconds + 0.35, 0.35));
}

Signal Dulcimer(const Note& note) { return Damp(Course(note, 3.2, 1), note.seconds + 0.7, 0.7); }

Signal Harp(const Note& note) { return Damp(Pluck(note.pitch, 4.5, 0.45, note.seed), note.seconds + 1.2, 1.2); }

// The tail past the held time is the shortest of the plucked voices, 0.1 s against 1.2 s for the
// harp, so low notes overlap little.
Signal Bass(const Note& note) { return Damp(Pluck(note.pitch, 4, 0.4, note.seed), note.seconds + 0.1, 0.15); }

Signal Flute(const Note& note) {
  const double seconds = note.seconds + 0.08;
  Signal flute = Tone(seconds, BlownPitch(note.pitch, 0.006), {0.8, 0.2, 0.13, 0.035, 0.02});
  const Signal breath = Noise(seconds, note.seed);
  Add(flute, Filter(breath, Pass::Band, 2 * note.pitch, 8), 0, 0.45);
  Add(flute, Shape(Filter(breath, Pass::Band, 2000, 1.5), Through({{0.03, 0.2}, {0.16, 0.05}})));
  flute = Shape(flute, Through({{0, 0.8}, {0.35 * seconds, 1}, {seconds, 0.6}}));
  return Shape(flute, Held(0.07, 0.16, seconds));
}

Signal Horn(const Note& note) {
  const double seconds = note.seconds + 0.05;
  const Signal lips = Tone(seconds, BlownPitch(note.pitch, 0.002), {1, 0.8, 0.6, 0.45, 0.3, 0.2, 0.12, 0.08});
  // The last point lies past the end, so it stays after the one at 0.1 s however short the note
  // is.
  const Curve opening = Through({{0, note.pitch}, {0.1, 4.5 * note.pitch}, {seconds + 0.1, 2 * note.pitch}});
  return Normalise(Shape(Filter(lips, Pass::Low, opening), Held(0.04, 0.1, seconds)));
}

Signal Pad(const Note& note) {
  const double seconds = note.seconds + 0.9;
  const std::vector<double> harmonics = {1, 0.55, 0.35, 0.2, 0.12, 0.07};
  Random random(note.seed);
  Signal pad = Tone(seconds, Constant(note.pitch), harmonics);
  for (const double detune : {0.9965, 1.004}) {
    // The copies are a little flat and a little sharp, and start up to 0.02 s late, so the three
    // layers drift in and out of phase.
    Add(pad, Tone(seconds, Constant(note.pitch * detune), harmonics), random.Between(0, 0.02), 0.25);
  }
  const Curve opening = Through({{0, 2 * note.pitch}, {seconds / 2, 5 * note.pitch}, {seconds, 2 * note.pitch}});
  return Normalise(Shape(Filter(pad, Pass::Low, opening), Held(0.9, 1.3, seconds)));
}

Signal Kalimba(const Note& note) {
  return Ring({{1, 1, 1}, {2, 0.12, 0.4}, {5.9, 0.2, 0.1}}, note.pitch, 1.2 + 2 * note.seconds);
}

Signal Chime(const Note& note) {
  const std::vector<Mode> glass = {{1, 1, 1}, {1.003, 0.3, 1}, {2, 0.25, 0.6}, {3.01, 0.12, 0.35}, {4.2, 0.06, 0.15}};
  return Ring(glass, note.pitch, 0.8 + 2.5 * note.seconds);
}

// The ratios in both drum strokes are the modes of a circular membrane.
Signal DrumCentre(double pitch, std::uint32_t seed) {
  Signal drum = Thud(pitch, 0.75);
  // The modes start at 1.59 because the thud already supplies the fundamental.
  Add(drum, Ring({{1.59, 1, 1}, {2.3, 0.8, 0.8}, {3.6, 0.5, 0.5}}, pitch, 0.45), 0, 0.7);
  Add(drum, Burst(700, 0.06, seed), 0, 0.25);
  return Normalise(drum);
}

Signal DrumRim(double pitch, std::uint32_t seed) {
  Signal drum = Ring({{3.16, 0.8, 1}, {4.06, 1, 0.9}, {5.13, 0.7, 0.7}, {6.53, 0.5, 0.5}}, pitch, 0.25);
  Add(drum, Burst(2000, 0.07, seed), 0, 0.5);
  return Normalise(drum);
}

Signal Shaker(std::uint32_t seed) {
  return Normalise(Shape(Filter(Noise(0.16, seed), Pass::Band, 4800, 2), Struck(0.018, 0.14)));
}

Signal Burst(double centre, double decay, std::uint32_t seed) {
  constexpr double kAttack = 0.002;
  return Normalise(Shape(Filter(Noise(kAttack + decay, seed), Pass::Band, centre, 1.2), Struck(kAttack, decay)));
}

Signal Thud(double pitch, double decay) {
  // A pitch of 100 Hz starts at 160 Hz, is near 122 Hz after 20 ms and has all but settled by 100
  // ms.
  const Curve settling = [pitch](double time) { return pitch * (1 + 0.6 * std::exp(-time / 0.02)); };
  return Shape(Tone(decay, settling), Struck(0.003, decay));
}

}  // namespace dustwell::sound
