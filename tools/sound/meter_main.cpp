// Measures sound files as a listener hears them; docs/sound.md says how the game's sound is measured with it.

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "loudness.h"
#include "platform/base/command_line.h"

namespace dustwell::sound {
namespace {

// Prints measurements of sound files in one of four ways: loudness, steps in the waveform, how
// much of a clip survives in a recording, or how far a clip is from others. The flags pick one
// function, which reads its own files and shares no state with the rest. The searches for steps
// and for a clip also answer through the exit status; the other two succeed once they have
// printed.
constexpr double kFadeSamples = 22050 / 200.0;

void PrintLoudness(const std::filesystem::path& file) {
  const Wave wave = ReadSound(file);
  // The file's name without its extension decides whether it is measured as a loop, so renaming a
  // recording can change its figures.
  const bool loop = Loops(KindOf(file.stem().string()));
  const Loudness full = Measure(wave.samples, wave.rate, loop);
  const Loudness small = Measure(ThroughSmallSpeaker(wave.samples, wave.rate, loop), wave.rate, loop);
  fmt::print(
      "{:<24} {:7.2f} s  integrated {:6.1f}  momentary {:6.1f}  short-term {:6.1f}  true peak {:6.1f} dBFS  "
      "small speaker: integrated {:6.1f}  momentary {:6.1f}\n",
      file.filename().string(), static_cast<double>(wave.samples.size()) / wave.rate, full.integrated, full.momentary,
      full.shortTerm, full.truePeak, small.integrated, small.momentary);
}

/// A step is a sample that leaves the course of the ones before it by more than the signal's own movement and a
/// fade's worth of its level: a line through the last two samples predicts the next, and the error is compared
/// with the errors around it.
int PrintClicks(const std::filesystem::path& file) {
  const Wave wave = ReadSound(file);
  const std::vector<double>& x = wave.samples;
  std::vector<double> error(x.size());
  for (std::size_t i = 2; i < x.size(); ++i) error[i] = std::abs(x[i] - 2 * x[i - 1] + x[i - 2]);
  const std::size_t reach = static_cast<std::size_t>(wave.rate) / 100;
  int steps = 0;
  double last = -1;
  for (std::size_t i = reach; i + reach < x.size(); ++i) {
    double around = 0;
    // Takes in 10 ms on either side but leaves out i - 2 to i + 2, since a step also disturbs the
    // errors beside it and would raise its own limit. At 22050 Hz that leaves 440 - 5 = 435
    // errors, the divisor below.
    for (std::size_t j = i - reach; j < i + reach; ++j) around += j + 2 < i || j > i + 2 ? error[j] * error[j] : 0;
    const double typical = std::sqrt(around / static_cast<double>(2 * reach - 5));
    const double level = std::max(std::abs(x[i - 1]), std::abs(x[i]));
    // The middle term is twice the bend where a straight 5 ms fade from this level begins. The
    // last is 2 LSB, the most that rounding three samples to 16 bits can add to the error. A
    // steady 0.5 cut to 0 has an error of 16384 LSB against 2 * 0.5 / 110.25 + 2 / 32768, about
    // 299 LSB.
    const double allowed = 8 * typical + 2 * level / kFadeSamples + 2.0 / 32768;
    const double seconds = static_cast<double>(i) / wave.rate;
    // Further errors within 10 ms of a reported step count as part of it. Starting `last` at -1
    // lets a step near the beginning through.
    if (error[i] > allowed && seconds - last > 0.01) {
      fmt::print("{:9.4f} s  a step of {:6.0f} LSB ({:6.1f} dBFS) where {:4.0f} would do\n", seconds, error[i] * 32768,
                 ToDecibels(error[i]), allowed * 32768);
      ++steps;
      last = seconds;
    }
  }
  fmt::print("{}: {} steps\n", file.filename().string(), steps);
  return steps == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

/// Finds the clip by its first sounding samples, then follows its level in windows of 50 ms.
int PrintHeard(const std::filesystem::path& clipFile, const std::filesystem::path& recordingFile) {
  const Wave clip = ReadSound(clipFile);
  const Wave recording = ReadSound(recordingFile);
  const auto first = std::ranges::find_if(clip.samples, [](double s) { return std::abs(s) > 64.0 / 32768; });
  const auto skip = first - clip.samples.begin();
  constexpr std::ptrdiff_t kMatch = 64;
  const auto& r = recording.samples;
  // Tries only places where the whole clip fits, which keeps r[start + i] inside the recording in
  // the windows below.
  for (std::ptrdiff_t start = 0; start + std::ssize(clip.samples) <= std::ssize(r); ++start) {
    bool same = true;
    // Starts at the first sounding sample, because a quiet lead-in would match any silence. Each
    // sample must agree to less than 3 LSB, so the recording has to hold the clip's opening at its
    // own level.
    for (std::ptrdiff_t i = skip; same && i < skip + kMatch; ++i)
      same = std::abs(r[start + i] - clip.samples[i]) < 3.0 / 32768;
    if (!same) continue;
    const std::size_t window = static_cast<std::size_t>(clip.rate) / 20;
    double heardUntil = 0;
    double lastSounding = 0;
    for (std::size_t at = 0; at + window <= clip.samples.size(); at += window) {
      double expected = 0;
      double missing = 0;
      for (std::size_t i = at; i < at + window; ++i) {
        expected += clip.samples[i] * clip.samples[i];
        const double difference = r[start + i] - clip.samples[i];
        missing += difference * difference;
      }
      // Passes over windows below -50 dB, so that a clip's silent tail is not expected in the
      // recording.
      if (ToDecibels(std::sqrt(expected / static_cast<double>(window))) < -50) continue;
      lastSounding = static_cast<double>(at + window) / clip.rate;
      // Silence in the recording leaves the clip's whole energy as the difference and fails; the
      // clip at 0.6 of its level leaves 0.4 * 0.4 = 0.16 of it and passes.
      if (missing < expected / 4) heardUntil = lastSounding;
    }
    fmt::print("{} starts at {:.3f} s in {}; heard to {:.2f} s of the {:.2f} s in which it sounds\n",
               clipFile.stem().string(), static_cast<double>(start) / recording.rate, recordingFile.filename().string(),
               heardUntil, lastSounding);
    // Exact comparison works because heardUntil is a copy of lastSounding. The last sounding
    // window alone decides the result.
    return heardUntil == lastSounding ? EXIT_SUCCESS : EXIT_FAILURE;
  }
  fmt::print("{} is not in {}\n", clipFile.stem().string(), recordingFile.filename().string());
  return EXIT_FAILURE;
}

// Measures both sides as loops whatever their names, so that the loudness figures are comparable.
// A positive difference means that the clip is the louder.
void PrintApart(const std::filesystem::path& clipFile, std::span<const std::string_view> others) {
  const Wave clip = ReadSound(clipFile);
  const double loudness = Measure(clip.samples, clip.rate, true).integrated;
  for (const std::string_view other : others) {
    const Wave wave = ReadSound(other);
    fmt::print("{} to {:<18} timbre {:5.1f} dB  beat {:5.2f} Hz against {:5.2f} Hz  louder by {:5.1f} LU\n",
               clipFile.stem().string(), std::filesystem::path(other).stem().string(),
               TimbreDistance(Timbre(clip.samples, clip.rate), Timbre(wave.samples, wave.rate)),
               Beat(clip.samples, clip.rate), Beat(wave.samples, wave.rate),
               loudness - Measure(wave.samples, wave.rate, true).integrated);
  }
}

}  // namespace
}  // namespace dustwell::sound

int main(int argc, char* argv[]) {
  using namespace dustwell;
  using namespace dustwell::sound;
  bool clicks = false;
  bool heard = false;
  bool apart = false;
  const CommandLine line{
      .operands = "FILE...",
      .purpose =
          "Measures sound as a listener hears it: loudness through full range and through a phone's small\n"
          "speaker, and the true peak. Files are 16-bit mono WAV, or raw 16-bit mono at 22050 Hz as the disk\n"
          "audio driver writes them.",
      .options = {Flag("--clicks", "RECORDING: every step that no fade of 5 ms or longer could leave", clicks),
                  Flag("--heard", "CLIP RECORDING: where the clip starts, and how much of it is heard to its end",
                       heard),
                  Flag("--apart", "CLIP OTHER...: how far the clip is from each other one in timbre, beat, loudness",
                       apart)},
      .operandCount = 1,
      .moreOperands = true};
  return RunProgram(argc, argv, line, [&](const std::vector<std::string>& files) {
    // Each bool adds 1, so a sum above 1 means that flags were combined.
    if (clicks + heard + apart > 1) throw Misuse("takes one of --clicks, --heard and --apart");
    if (clicks) {
      if (files.size() != 1) throw Misuse("--clicks wants one RECORDING");
      return PrintClicks(files[0]);
    }
    if (heard) {
      if (files.size() != 2) throw Misuse("--heard wants CLIP RECORDING");
      return PrintHeard(files[0], files[1]);
    }
    if (apart) {
      if (files.size() < 2) throw Misuse("--apart wants CLIP OTHER...");
      // The views point into `files`, which outlives the call.
      PrintApart(files[0], std::vector<std::string_view>(files.begin() + 1, files.end()));
      return EXIT_SUCCESS;
    }
    for (const std::string& file : files) PrintLoudness(file);
    return EXIT_SUCCESS;
  });
}
