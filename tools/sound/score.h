#pragma once

#include <string_view>

#include "instruments.h"
#include "synth.h"

namespace dustwell::sound {

/// The frequency of a note such as "A4", "F#3" or "Eb5". Throws if the name is malformed.
double Pitch(std::string_view name);

struct Metre {
  double tempo = 60;  ///< Beats a minute.
  int beatsPerBar = 4;
  int bars = 4;
};

/// A piece of looping music, built up one part at a time. Whatever rings past the last bar comes
/// round to the first. Each part is given the RMS level, in dB, that it should have in the mix, so
/// the balance survives changes to the instruments. Parts shorter than the piece repeat.
class Score {
 public:
  explicit Score(const Metre& metre);

  /// Plays bars such as "D4:1.5 Eb4:.5 -:1 D3+A3 | D4:4". A length in beats follows the colon and
  /// holds until the next is given; "-" is a rest and "+" joins a chord. Throws if a bar line is off
  /// the metre; one may be left out, for a note that spans several bars.
  void Play(Instrument instrument, double level, std::string_view notes);

  /// Plays bars such as "D.t.d.T.|D.ssT...", each divided evenly among its characters: D is the
  /// drum's centre, T its rim, S a shaker and "." a rest. Small letters are softer.
  void Drum(double pitch, double level, std::string_view strokes);

  /// Adds wind whose sound centres on `pitch`. It gusts `gusts` times and lulls at the loop's seam.
  void Wind(double pitch, double level, int gusts);

  const Signal& Mix() const { return mix_; }

 private:
  double Seconds(double beats) const;
  int TotalBeats() const;

  /// Adds a sound to a part, slightly off the grid and uneven in strength, as a player would.
  void Perform(Signal& part, const Signal& sound, double beat, double gain);

  void AddPart(const Signal& part, double level);

  Metre metre_;
  Random random_;
  Signal mix_;
};

}  // namespace dustwell::sound
