#pragma once

#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

/// Measures sound as a listener hears it: K-weighted loudness in LUFS, true peak, and a phone's small speaker. The
/// generator masters with it, the test suite checks the clips with it, and `sound_meter` measures recordings with it.
namespace dustwell::sound {

/// How loud a stretch of sound is. A figure of -70 or less stands for silence.
struct Loudness {
  double integrated = -70;  ///< LUFS, gated: what a whole loop or recording sounds like.
  double momentary = -70;   ///< LUFS, the loudest 400 ms: what one effect sounds like.
  double shortTerm = -70;   ///< LUFS, the loudest 3 s.
  double truePeak = -70;    ///< dBFS, between the samples too, found at four times the rate.
};

/// `loop` measures the sound as if it had always been playing, so that a seam counts as it is heard.
Loudness Measure(std::span<const double> samples, int rate, bool loop = false);

/// A phone's small speaker: nothing of the bass, modelled as a fourth-order high-pass at 500 Hz.
std::vector<double> ThroughSmallSpeaker(std::span<const double> samples, int rate, bool loop = false);

/// The kinds of clip, each mastered to its own level. The attack loop plays where the ambient loops do and must stand
/// out from them, so it is a kind of its own.
enum class Kind { Effect, Click, Loop, Attack, Music };

/// Where a kind sits, in LUFS: momentary for effects and clicks, integrated for the loops and music. A clip is in its
/// band when it is within `spread` of `level` through full range, and within `spread` of `level` + `speakerOffset`
/// through the small speaker.
struct Band {
  double level;
  double speakerOffset;
  double spread;
};

Kind KindOf(std::string_view clip);
/// Loops are measured as if they had always been playing.
bool Loops(Kind kind);
Band BandOf(Kind kind);
/// The loudness that a kind's band is about.
double LevelOf(Kind kind, const Loudness& loudness);
/// No clip's true peak may pass this, in dBFS.
inline constexpr double kTruePeakCeiling = -1;

/// The average spectrum in third-octave bands from 100 Hz up, in dB, with its mean taken out, so that it describes
/// the timbre and not the level.
std::vector<double> Timbre(std::span<const double> samples, int rate);
/// How far apart two timbres are: the RMS of their differences, in dB.
double TimbreDistance(std::span<const double> a, std::span<const double> b);
/// The rate, 0.5 to 10 Hz, at which the level rises most regularly: the beat that a listener feels.
double Beat(std::span<const double> samples, int rate);

struct Wave {
  int rate = 0;
  std::vector<double> samples;  ///< Mono, full scale at 1.
};

/// Reads a 16-bit mono WAV file, or a raw file of 16-bit mono samples at `rawRate` such as the disk audio driver
/// writes. Throws when it can't.
Wave ReadSound(const std::filesystem::path& file, int rawRate = 22050);

double ToDecibels(double gain);

}  // namespace dustwell::sound
