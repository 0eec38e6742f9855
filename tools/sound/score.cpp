/*
 * Builds a looping piece of music in one sample buffer, from short texts that are parsed into
 * beats and turned into sounds. Play, Drum and Wind each make a part of their own and hand it to
 * AddPart, which sets its level and adds it to the mix. The mix has its full length from the
 * constructor on, and notes that run past its end wrap to the start. All parts draw on one random
 * generator, so the order in which they are added changes how they sound.
 */
#include "score.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "mastering.h"

namespace dustwell::sound {
namespace {

/// The non-empty pieces of `text` between separators.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find(separator, start), text.size());
    if (end > start) {
      pieces.push_back(text.substr(start, end - start));
    }
    start = end + 1;
  }
  return pieces;
}

/// A note or one note of a chord, timed in beats.
struct Event {
  double start;
  double length;
  double pitch;
};

struct Phrase {
  std::vector<Event> events;
  double beats = 0;
};

// Keeps a running beat count, which a rest moves on without leaving an event. With four beats a
// bar, "D4:1.5 Eb4:.5 -:1 D3+A3" starts its notes at 0, 1.5 and 3, the last two together, and ends
// at beat 4.
Phrase Parse(std::string_view notes, int beatsPerBar) {
  Phrase phrase;
  double length = 1;
  for (const std::string_view bar : Split(notes, '|')) {
    for (const std::string_view word : Split(bar, ' ')) {
      const std::size_t colon = word.find(':');
      if (colon != std::string_view::npos) {
        length = std::stod(std::string(word.substr(colon + 1)));
      }
      for (const std::string_view name : Split(word.substr(0, colon), '+')) {
        if (name != "-") {
          phrase.events.push_back({phrase.beats, length, Pitch(name)});
        }
      }
      phrase.beats += length;
    }
    // The running total is tested, and exactly: halves and quarters add up, while three notes of
    // .333 fall short of a beat.
    if (std::fmod(phrase.beats, beatsPerBar) != 0) {
      throw std::invalid_argument("this bar does not add up: " + std::string(bar));
    }
  }
  return phrase;
}

Signal Stroke(char letter, double pitch, std::uint32_t seed) {
  switch (letter) {
    case 'D':
      return DrumCentre(pitch, seed);
    case 'd':
      return Scale(DrumCentre(pitch, seed), 0.55);
    case 'T':
      return Scale(DrumRim(pitch, seed), 0.9);
    case 't':
      return Scale(DrumRim(pitch, seed), 0.45);
    case 'S':
      return Scale(Shaker(seed), 0.3);
    case 's':
      return Scale(Shaker(seed), 0.15);
    case '.':
      return {};
    default:
      throw std::invalid_argument(std::string("unknown drum stroke: ") + letter);
  }
}

}  // namespace

double Pitch(std::string_view name) {
  constexpr std::string_view kOctave = "C.D.EF.G.A.B";
  constexpr std::string_view kLetters = "ABCDEFG";
  const bool sharp = name.size() == 3 && name[1] == '#';
  const bool flat = name.size() == 3 && name[1] == 'b';
  // The length is tested first, so front and back are not called on an empty name. kLetters is
  // needed because kOctave would also find a '.'.
  if (!(name.size() == 2 || sharp || flat) || kLetters.find(name.front()) == std::string_view::npos ||
      name.back() < '0' || name.back() > '9') {
    throw std::invalid_argument("not a note: " + std::string(name));
  }
  // A letter's place in kOctave is its distance from C in semitones. Eb5 gives 4 - 1 = 3, then 12
  // + 3 - 9 = 6 semitones above A4, about 622 Hz.
  const int semitone = static_cast<int>(kOctave.find(name.front())) + (sharp ? 1 : 0) - (flat ? 1 : 0);
  const int aboveA4 = 12 * (name.back() - '4') + semitone - 9;
  return 440 * std::exp2(aboveA4 / 12.0);
}

// Seeding by tempo gives each piece its own wind and its own performance.
Score::Score(const Metre& metre)
    : metre_(metre), random_(static_cast<std::uint32_t>(metre_.tempo)), mix_(ToSamples(Seconds(TotalBeats()))) {}

void Score::Play(Instrument instrument, double level, std::string_view notes) {
  const Phrase phrase = Parse(notes, metre_.beatsPerBar);
  // Sixteen beats take a phrase of 8 twice, but one of 12 throws. So does a phrase of no beats, as
  // fmod by zero gives NaN; the loop below would never advance with it.
  if (std::fmod(TotalBeats(), phrase.beats) != 0) {
    throw std::invalid_argument("this part does not fit the piece: " + std::string(notes));
  }
  Signal part(mix_.size());
  for (double repeat = 0; repeat < TotalBeats(); repeat += phrase.beats) {
    for (const Event& event : phrase.events) {
      const Signal sound = instrument({event.pitch, Seconds(event.length), random_.NextSeed()});
      const bool onBeat = event.start == std::floor(event.start);
      Perform(part, sound, repeat + event.start, onBeat ? 1 : 0.8);
    }
  }
  AddPart(part, level);
}

void Score::Drum(double pitch, double level, std::string_view strokes) {
  const std::vector<std::string_view> patterns = Split(strokes, '|');
  Signal part(mix_.size());
  for (int bar = 0; bar < metre_.bars; ++bar) {
    const std::string_view pattern = patterns[static_cast<std::size_t>(bar) % patterns.size()];
    const double step = metre_.beatsPerBar / static_cast<double>(pattern.size());
    double beat = bar * metre_.beatsPerBar;
    for (const char letter : pattern) {
      // A rest draws as many random numbers as a stroke does, so swapping one for the other leaves
      // the strokes after it unchanged.
      Perform(part, Stroke(letter, pitch, random_.NextSeed()), beat, 1);
      beat += step;
    }
  }
  AddPart(part, level);
}

void Score::Wind(double pitch, double level, int gusts) {
  // Whole numbers of cycles only, so that the wind ends as it began.
  const double seconds = ToSeconds(mix_.size());
  const double offset = random_.Between(0, kTau);
  // Runs from 0.3 in a lull to at most 1.22, which moves the main band between 0.74 and about 1.48
  // times `pitch`. It repeats every `seconds`, so times past the end of the loop are valid too.
  const Curve strength = [=](double time) {
    const double turn = kTau * time / seconds;
    const double swell = 0.5 - 0.5 * std::cos(gusts * turn);
    return 0.3 + swell * (0.6 + 0.2 * std::sin(turn + offset) + 0.12 * std::sin(7 * turn + offset));
  };
  const auto blow = [&](const Signal& air) {
    const auto following = [&](double ratio) {
      return [&, ratio](double time) { return ratio * pitch * (0.5 + 0.8 * strength(time)); };
    };
    Signal wind = Filter(air, Pass::Band, following(1), 1.1);
    Add(wind, Filter(air, Pass::Band, following(1.9), 16), 0, 1.1);  // The whistle round the rocks.
    return Shape(Filter(wind, Pass::Low, 4 * pitch), strength);
  };
  AddPart(ProcessLoop(Noise(seconds, random_.NextSeed()), blow), level);
}

double Score::Seconds(double beats) const { return beats * 60 / metre_.tempo; }

int Score::TotalBeats() const { return metre_.bars * metre_.beatsPerBar; }

void Score::Perform(Signal& part, const Signal& sound, double beat, double gain) {
  // The shift is only ever late, by up to 12 ms, so a sound on beat 0 never needs a negative
  // start.
  const std::size_t start = ToSamples(Seconds(beat) + random_.Between(0, 0.012));
  const double strength = gain * random_.Between(0.85, 1);
  for (std::size_t i = 0; i < sound.size(); ++i) {
    part[(start + i) % part.size()] += strength * sound[i];
  }
}

// Dividing by the part's own RMS cancels its loudness: at -20 dB the target is 0.1, so a part
// measuring 0.05 is doubled.
void Score::AddPart(const Signal& part, double level) { Add(mix_, part, 0, FromDecibels(level) / Rms(part)); }

}  // namespace dustwell::sound
