#pragma once

#include <cstdint>

#include "synth.h"

/// The voices that the music and the effects share. Each peaks near 1 and ends in silence.
namespace dustwell::sound {

struct Note {
  double pitch = 440;
  double seconds = 1;      ///< How long it is held. Plucked and struck notes ring on after that.
  std::uint32_t seed = 1;  ///< Varies the pick and the breath, so that no two notes are alike.
};

using Instrument = Signal (*)(const Note&);

Signal Lute(const Note& note);
Signal Dulcimer(const Note& note);
Signal Harp(const Note& note);
Signal Bass(const Note& note);
Signal Flute(const Note& note);
Signal Horn(const Note& note);
Signal Pad(const Note& note);
Signal Kalimba(const Note& note);
Signal Chime(const Note& note);

/// The deep stroke in the middle of a hand drum's skin.
Signal DrumCentre(double pitch, std::uint32_t seed);

/// The dry stroke at the edge of the same drum, whose centre sounds at `pitch`.
Signal DrumRim(double pitch, std::uint32_t seed);

Signal Shaker(std::uint32_t seed);

/// A puff of noise in a band around `centre`: the contact of any two things.
Signal Burst(double centre, double decay, std::uint32_t seed);

/// A low sine that starts sharp and settles on `pitch`: the weight of an impact.
Signal Thud(double pitch, double decay);

}  // namespace dustwell::sound
