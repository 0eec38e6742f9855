// The speaker on SDL's disk audio driver, which writes what the device plays into a file.

#include "platform/sdl/speaker.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <thread>

#include "engine_fixture.h"

namespace dustwell {
namespace {

constexpr std::int16_t kLevel = 16000;

// Writes a WAV file of 16-bit samples on one channel. The stream closes on return, so the file is
// complete when the caller goes on.
void WriteClip(const std::filesystem::path& file, const std::vector<std::int16_t>& samples) {
  std::ofstream out(file, std::ios::binary);
  const auto word = [&](std::uint32_t value, int bytes) {
    // Lowest byte first, as WAV wants on any machine: 0x0102 goes out as 02 01.
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>(value >> (8 * i) & 0xff));
  };
  const auto size = static_cast<std::uint32_t>(samples.size() * 2);
  out << "RIFF";
  // Counts the bytes that follow this field: 10 samples make 20 bytes of data and 56 here.
  word(36 + size, 4);
  out << "WAVEfmt ";
  word(16, 4);
  word(1, 2);
  word(1, 2);
  word(kMixRate, 4);
  word(2 * kMixRate, 4);
  word(2, 2);
  word(16, 2);
  out << "data";
  word(size, 4);
  for (const std::int16_t sample : samples) word(static_cast<std::uint16_t>(sample), 2);
}

std::vector<std::int16_t> ReadRecording(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<std::int16_t> samples;
  // A missing file gives no samples, and half a sample at the end is dropped, so a recording can
  // be read while it grows.
  for (std::int16_t sample = 0; in.read(reinterpret_cast<char*>(&sample), sizeof sample);) samples.push_back(sample);
  return samples;
}

class SpeakerTest : public EngineTest {};

struct Stop {
  const char* name;
  void (*stop)(std::optional<Speaker>&);
};

TEST_F(SpeakerTest, WhatIsPlayingFadesOutWhenTheGameGoesIntoTheBackgroundOrQuits) {
  // A loop that rises from silence and holds one level.
  std::vector<std::int16_t> steady(kMixRate, kLevel);
  // The rise keeps the clip's start within the step allowed below. The loop's return from the
  // level to 0 would exceed it, so the stop has to come before the clip's end.
  for (int i = 0; i < kFadeSamples; ++i) steady[i] = static_cast<std::int16_t>(kLevel * i / kFadeSamples);
  WriteClip(folder.path() / "steady.wav", steady);
  AudioSource& source = scene().Create("speaker").Add<AudioSource>();
  source.loop = true;
  source.Play("steady");
  // SDL looks at the environment when audio is opened, so the driver and the file are set before a
  // speaker is made.
  setenv("SDL_AUDIODRIVER", "disk", 1);

  const Stop stops[] = {
      {"into the background", [](std::optional<Speaker>& speaker) { speaker->SetPaused(true); }},
      {"quits", [](std::optional<Speaker>& speaker) { speaker.reset(); }},
  };
  for (const Stop& stop : stops) {
    SCOPED_TRACE(stop.name);
    const std::filesystem::path recording = folder.path() / (std::string(stop.name) + ".raw");
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    std::optional<Speaker> speaker(std::in_place, folder.path());
    speaker->Follow(std::vector{&source});
    // If nothing is played, the wait ends after five seconds and the size check below fails,
    // instead of hanging.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (ReadRecording(recording).size() < kMixRate / 10 && std::chrono::steady_clock::now() < until) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    stop.stop(speaker);
    // Does nothing if the stop already emptied the optional; otherwise it ends the speaker before
    // the recording is read.
    speaker.reset();

    const std::vector<std::int16_t> heard = ReadRecording(recording);
    ASSERT_GE(heard.size(), kMixRate / 10);
    EXPECT_EQ(heard.back(), 0);
    int largestStep = 0;
    for (std::size_t i = 1; i < heard.size(); ++i) {
      largestStep = std::max(largestStep, std::abs(heard[i] - heard[i - 1]));
    }
    EXPECT_LE(largestStep, kLevel / kFadeSamples + 2);
  }
}

}  // namespace
}  // namespace dustwell
