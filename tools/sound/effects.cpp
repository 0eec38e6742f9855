// The game's sound effects. They share one audio source and each cuts off the last, so every effect
// makes its point at once. The tuned ones keep to D, like the first ambient piece and the theme.

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "clips.h"
#include "instruments.h"
#include "mastering.h"
#include "score.h"

namespace dustwell::sound {
namespace {

constexpr Room kClose = {.decay = 0.15, .wet = 0.05};
constexpr Room kIndoors = {.decay = 0.45, .wet = 0.3};
constexpr Room kOutdoors = {.decay = 0.8, .wet = 0.2};
constexpr Room kDistant = {.decay = 1.3, .wet = 0.45};

// Materials and gestures.

Signal Wood(double pitch, double decay, std::uint32_t seed) {
  Signal knock = Ring({{1, 1, 1}, {1.7, 0.5, 0.7}, {2.76, 0.45, 0.5}, {4.3, 0.2, 0.3}}, pitch, decay);
  Add(knock, Burst(4 * pitch, 0.03, seed), 0, 0.3);
  return knock;
}

Signal Metal(double pitch, double decay) {
  return Ring({{1, 1, 1}, {1.47, 0.6, 0.8}, {2.09, 0.5, 0.6}, {2.76, 0.4, 0.45}, {3.93, 0.2, 0.3}}, pitch, decay);
}

/// Loose stuff shifting: sand, leaves or debris, by the grains' pitch and density.
Signal Rustle(double seconds, double centre, double density, std::uint32_t seed) {
  const Signal grains = Filter(Grains(seconds, density, seed), Pass::Band, centre, 1.3);
  return Normalise(Shape(Filter(grains, Pass::Low, 2 * centre), Held(0.15 * seconds, 0.8 * seconds, seconds)));
}

/// A bubble rings higher as it nears the surface.
Signal Bubble(double pitch) { return Shape(Tone(0.2, Through({{0, pitch}, {0.11, 1.7 * pitch}})), Struck(0.004, 0.2)); }

/// Hinges stick and slip, which makes a slow train of pulses that the door's wood colours.
Signal Creak(double seconds, double fromRate, double toRate) {
  const Signal pulses = Tone(seconds, Through({{0, fromRate}, {seconds, toRate}}), std::vector<double>(24, 1));
  Signal creak = Filter(pulses, Pass::Band, 620, 6);
  Add(creak, Filter(pulses, Pass::Band, 1150, 8), 0, 0.6);
  return Normalise(Shape(creak, Held(seconds / 3, seconds / 3, seconds)));
}

/// A one-cylinder engine, given how many times a second it fires.
Signal Engine(double seconds, const Curve& rate) {
  Random random(7);
  Signal engine;
  for (double time = 0; time < seconds; time += 1 / rate(time)) {
    Add(engine, Thud(95 + 3 * rate(time), 0.13), time, 0.6);
    Add(engine, Burst(480, 0.11, random.NextSeed()), time, random.Between(0.7, 1));
  }
  const Signal whine = Tone(seconds, [&](double time) { return 14 * rate(time); }, {1, 0.6, 0.3});
  Add(engine, Shape(whine, Held(0.3, 0.3, seconds)), 0, 0.08);
  return Filter(engine, Pass::Low, 1800);
}

// The interface.

Signal ButtonClick() { return Wood(880, 0.05, 1); }

Signal DialogClick() {
  Signal sound = Wood(440, 0.07, 2);
  Add(sound, Wood(587, 0.09, 3), 0.065, 0.9);
  return sound;
}

Signal MessageArrives() {
  Signal sound = Kalimba({Pitch("A4"), 0.01});
  Add(sound, Kalimba({Pitch("D5"), 0.01}), 0.13);
  return Damp(sound, 0.8, 0.4);
}

/// Paper unfolds, and three chimes rise.
Signal MessageOpens() {
  Signal sound = Scale(Rustle(0.18, 2600, 1500, 4), 0.6);
  Add(sound, Chime({Pitch("D5"), 0.03}), 0.04, 0.7);
  Add(sound, Chime({Pitch("A5"), 0.03}), 0.11, 0.7);
  Add(sound, Chime({Pitch("D6"), 0.08}), 0.18, 0.6);
  return sound;
}

/// Static, a station being tuned in, and a call sign.
Signal Radio() {
  const auto beep = [](double seconds) {
    return Shape(Tone(seconds, Constant(Pitch("A5")), {1, 0, 0.06}), Held(0.008, 0.015, seconds));
  };
  Signal sound = Shape(Filter(Noise(1.1, 5), Pass::Band, 1500, 1.5),
                       Through({{0, 0}, {0.03, 1.3}, {0.3, 0.3}, {0.92, 0.3}, {0.98, 1}, {1.1, 0}}));
  Add(sound, Shape(Tone(0.28, Through({{0, 1500}, {0.28, 600}})), Held(0.08, 0.1, 0.28)), 0, 0.2);
  Add(sound, beep(0.07), 0.33, 0.6);
  Add(sound, beep(0.07), 0.46, 0.6);
  Add(sound, beep(0.07), 0.59, 0.6);
  Add(sound, beep(0.18), 0.72, 0.6);
  return Filter(sound, Pass::Low, 2800);
}

// Buildings.

/// Three blows drive a nail home, each ringing higher than the last.
Signal Hammering() {
  Signal sound;
  for (std::uint32_t blow = 0; blow < 3; ++blow) {
    Add(sound, Wood(290 + 25 * blow, 0.2, blow), 0.19 * blow, 0.8 + 0.1 * blow);
    Add(sound, Metal(1250 + 130 * blow, 0.1), 0.19 * blow, 0.25);
  }
  return sound;
}

Signal KnockAndDoor() {
  Signal sound = Wood(205, 0.18, 6);
  Add(sound, Wood(196, 0.18, 7), 0.14, 0.85);
  Add(sound, Creak(0.4, 65, 110), 0.32, 0.35);
  return sound;
}

/// Two pushes and pulls of a saw: noise, chopped at the rate that the teeth go by.
Signal Sawing() {
  constexpr double kStroke = 0.21;
  Signal sound;
  for (std::uint32_t stroke = 0; stroke < 4; ++stroke) {
    const bool push = stroke % 2 == 0;
    const double centre = push ? 1150 : 1550;
    const Curve speed = Through({{0, 0.75 * centre}, {kStroke / 2, centre}, {kStroke, 0.85 * centre}});
    Signal rasp = Filter(Filter(Noise(kStroke, stroke), Pass::Band, speed, 3), Pass::Low, 3000);
    rasp = Shape(rasp, [=](double time) { return 1 + 0.8 * std::sin(kTau * (push ? 85 : 110) * time); });
    Add(sound, Shape(rasp, Held(0.05, 0.08, kStroke)), 0.22 * stroke, push ? 1 : 0.7);
  }
  return sound;
}

/// An axe bites, the log splits, and its halves fall.
Signal Chopping() {
  Signal sound = Wood(390, 0.22, 8);
  Add(sound, Thud(150, 0.2), 0, 0.6);
  Add(sound, Rustle(0.22, 1500, 350, 9), 0.01, 0.7);
  Add(sound, Wood(520, 0.16, 10), 0.3, 0.5);
  Add(sound, Wood(610, 0.14, 11), 0.39, 0.4);
  Add(sound, Wood(530, 0.12, 12), 0.46, 0.2);
  return sound;
}

Signal ScrapFalling() {
  Signal sound = Metal(340, 0.7);
  Add(sound, Burst(1800, 0.08, 13), 0, 0.4);
  Add(sound, Metal(505, 0.5), 0.15, 0.7);
  Add(sound, Metal(715, 0.4), 0.25, 0.5);
  Add(sound, Metal(440, 0.55), 0.31, 0.4);
  return sound;
}

/// A hammer on an anvil, and its two bounces.
Signal Anvil() {
  Signal sound = Metal(Pitch("D6"), 0.8);
  Add(sound, Thud(220, 0.1), 0, 0.7);
  Add(sound, Metal(Pitch("D6"), 0.4), 0.24, 0.4);
  Add(sound, Metal(Pitch("D6"), 0.6), 0.35, 0.3);
  return sound;
}

/// Leaves part twice, and fruit drops into a basket.
Signal Foraging() {
  Signal sound = Rustle(0.26, 2500, 1400, 14);
  Add(sound, Rustle(0.26, 1900, 1100, 15), 0.2, 0.9);
  Add(sound, Thud(270, 0.15), 0.46, 0.7);
  Add(sound, Thud(330, 0.13), 0.58, 0.5);
  return sound;
}

/// A ladle taps a bowl over a simmering pot.
Signal Cooking() {
  const std::vector<Mode> bowl = {{1, 1, 1}, {2.32, 0.5, 0.6}, {4.25, 0.15, 0.3}};
  Signal sound = Ring(bowl, 790, 0.35);
  Add(sound, Ring(bowl, 935, 0.5), 0.13, 0.9);
  Random random(16);
  for (double time = 0.05; time < 0.7; time += random.Between(0.06, 0.13)) {
    Add(sound, Bubble(random.Between(170, 300)), time, 0.35);
  }
  return sound;
}

/// A crate is dragged into place and its latch drops.
Signal Stowing() {
  Signal sound = Shape(Filter(Grains(0.32, 900, 17), Pass::Band, 480, 3), Held(0.04, 0.08, 0.32));
  sound = Scale(Normalise(Filter(sound, Pass::Low, 1500)), 0.6);
  Add(sound, Wood(165, 0.3, 18), 0.3);
  Add(sound, Metal(1400, 0.09), 0.47, 0.25);
  return sound;
}

/// Two spadefuls of sand. The graveyard, the sand pit and the greenhouse share it: nothing sad.
Signal Digging() {
  Signal sound;
  for (std::uint32_t spade = 0; spade < 2; ++spade) {
    const double start = 0.48 * spade;
    Add(sound, Rustle(0.15, 1700 - 200 * spade, 3000, 19 + spade), start);
    Add(sound, Thud(140, 0.15), start + 0.03, 0.45);
    Add(sound, Rustle(0.3, 750, 700, 21 + spade), start + 0.17, 0.6);
  }
  return sound;
}

Signal Water() {
  Signal sound = Scale(Rustle(0.75, 1300, 3000, 23), 0.2);
  Random random(24);
  for (double time = 0; time < 0.6; time += random.Between(0.035, 0.1)) {
    Add(sound, Bubble(random.Between(400, 950)), time, 1 - time);
  }
  return sound;
}

Signal GeneratorStarts() {
  Signal sound = Damp(Engine(1.5, Through({{0, 6}, {0.9, 23}})), 1.5, 0.5);
  Add(sound, Metal(620, 0.1), 0, 0.4);
  return sound;
}

/// The engine runs down and lets out its steam.
Signal GeneratorStops() {
  Signal sound = Shape(Engine(1.1, Through({{0, 23}, {0.95, 5}})), Through({{0.1, 1}, {1.2, 0.4}}));
  Add(sound, Rustle(0.5, 2200, 8000, 25), 0.85, 0.2);
  return sound;
}

// The colony's events.

/// Heard twice a day, so it is round and brief: one swell of a far-off whistle, in fifths. Its reedy harmonics and
/// the octave above carry it through a phone's speaker, which plays nothing of the low D.
Signal ShiftSiren() {
  constexpr double kSeconds = 1.9;
  Signal sound;
  const auto pipe = [&](double pitch, double gain) {
    const Curve glide = Through({{0, 0.75 * pitch}, {0.55, pitch}, {1.1, pitch}, {kSeconds, 0.84 * pitch}});
    Add(sound, Tone(kSeconds, glide, {1, 0.55, 0.4, 0.28, 0.18, 0.1, 0.06}), 0, gain);
  };
  pipe(Pitch("D4"), 1);
  pipe(Pitch("A4"), 0.45);
  pipe(Pitch("D5"), 0.4);
  return Shape(sound, Held(0.5, 0.9, kSeconds));
}

/// The lookout's horn: two short calls, and a long one a semitone higher.
Signal AttackAlarm() {
  Signal sound = Scale(DrumCentre(Pitch("D2"), 26), 0.6);
  const auto call = [&](double pitch, double start, double seconds) {
    Add(sound, Horn({pitch, seconds}), start);
    Add(sound, Horn({pitch * 0.75, seconds}), start, 0.6);
  };
  call(Pitch("D4"), 0, 0.17);
  call(Pitch("D4"), 0.26, 0.17);
  call(Pitch("Eb4"), 0.52, 0.65);
  return sound;
}

/// A flute falls through D minor over one toll of a bell. A second flute an octave up and the bell's high partials
/// carry it through a phone's speaker.
Signal Lament() {
  const std::vector<Mode> bell = {{1, 1, 1},      {2, 0.7, 0.8},    {2.38, 0.4, 0.6}, {3, 0.35, 0.5},
                                  {4, 0.3, 0.35}, {5.1, 0.22, 0.3}, {6.3, 0.15, 0.25}};
  Signal sound = Ring(bell, Pitch("D3"), 2.4);
  const auto fall = [&](int octave, double gain) {
    const auto note = [&](const char* name) { return Pitch(std::string(name) + std::to_string(octave)); };
    Add(sound, Flute({note("F"), 0.42, 27}), 0.05, 0.6 * gain);
    Add(sound, Flute({note("E"), 0.32, 28}), 0.47, 0.55 * gain);
    Add(sound, Flute({note("D"), 0.8, 29}), 0.79, 0.5 * gain);
  };
  fall(4, 1);
  fall(5, 0.55);
  return sound;
}

/// Fired many times in an attack, so it is a short hollow pop rather than a bang.
Signal Shot() {
  Signal sound = Thud(210, 0.2);
  Add(sound, Burst(950, 0.16, 30));
  const Signal air = Filter(Noise(0.3, 31), Pass::Band, Through({{0, 2000}, {0.3, 900}}), 6);
  Add(sound, Shape(air, Held(0.04, 0.24, 0.3)), 0, 0.6);
  return sound;
}

Signal Explosion() {
  const Signal blast = Filter(Noise(1.2, 32), Pass::Low, Through({{0, 1700}, {0.3, 480}, {1.2, 160}}));
  Signal sound = Normalise(Shape(blast, Struck(0.006, 1.2)));
  Add(sound, Thud(75, 0.6), 0, 0.4);
  Add(sound, Rustle(0.65, 1400, 120, 33), 0.15, 0.12);
  return sound;
}

/// A twin-engined plane passes over, its pitch dropping as it goes, and a parachute opens.
Signal AirDrop() {
  constexpr double kSeconds = 2.6;
  Signal plane = Scale(Noise(kSeconds, 34), 1.2);
  for (const double engine : {1.0, 1.025}) {
    const Curve doppler = Through({{0.6, 118 * engine}, {1.7, 92 * engine}});
    Add(plane, Tone(kSeconds, doppler, {0.5, 0.7, 0.7, 0.55, 0.4, 0.3, 0.2, 0.15, 0.1}), 0, 0.6);
  }
  plane = Filter(plane, Pass::Low, Through({{0, 450}, {1.1, 1400}, {kSeconds, 300}}));
  plane = Shape(plane, Through({{0, 0}, {0.15, 0.3}, {1.1, 1}, {kSeconds, 0}}));
  Add(plane, Burst(600, 0.25, 35), 1.6, 1.2);
  return plane;
}

/// The shell cracks, the pulp spills, and the gift inside glints.
Signal PumpkinBursts() {
  Signal sound = Wood(240, 0.16, 36);
  Add(sound, Rustle(0.1, 1900, 900, 37), 0, 0.7);
  const Signal pulp = Filter(Grains(0.3, 1200, 38), Pass::Band, Through({{0, 1300}, {0.3, 350}}), 4);
  Add(sound, Normalise(Shape(pulp, Held(0.02, 0.2, 0.3))), 0.04, 0.8);
  Add(sound, Chime({Pitch("F#5"), 0.01}), 0.26, 0.25);
  Add(sound, Chime({Pitch("B5"), 0.01}), 0.34, 0.25);
  return sound;
}

}  // namespace

std::vector<Clip> MakeEffects() {
  return {
      {"click1", MasterEffect(ButtonClick(), kClose, Kind::Click)},
      {"click2", MasterEffect(DialogClick(), kClose, Kind::Click)},
      {"notice", MasterEffect(MessageArrives(), kIndoors)},
      {"newTech", MasterEffect(MessageOpens(), kIndoors)},
      {"mesajRadio", MasterEffect(Radio(), kClose)},
      {"build", MasterEffect(Hammering(), kOutdoors)},
      {"cladireCasa", MasterEffect(KnockAndDoor(), kIndoors)},
      {"cladireTamplarie", MasterEffect(Sawing(), kIndoors)},
      {"cladireAdLemne", MasterEffect(Chopping(), kOutdoors)},
      {"cladireAdFier", MasterEffect(ScrapFalling(), kOutdoors)},
      {"cladireTools", MasterEffect(Anvil(), kIndoors)},
      {"cladireAdMancare", MasterEffect(Foraging(), kClose)},
      {"cladireCanteen", MasterEffect(Cooking(), kIndoors)},
      {"cladireDepozit", MasterEffect(Stowing(), kIndoors)},
      {"ingroapaMorti", MasterEffect(Digging(), kClose)},
      {"cladireAPA", MasterEffect(Water(), kIndoors)},
      {"startGenerator", MasterEffect(GeneratorStarts(), kIndoors)},
      {"stopGenerator", MasterEffect(GeneratorStops(), kIndoors)},
      {"sirenaTrezireCulcare", MasterEffect(ShiftSiren(), kDistant)},
      {"alarm", MasterEffect(AttackAlarm(), kDistant)},
      {"deadScream", MasterEffect(Lament(), kDistant)},
      {"lansareObuz", MasterEffect(Shot(), kOutdoors)},
      {"explozieObuz", MasterEffect(Explosion(), kDistant)},
      {"avionDrop", MasterEffect(AirDrop(), kOutdoors)},
      {"dovleac_spart", MasterEffect(PumpkinBursts(), kIndoors)},
  };
}

}  // namespace dustwell::sound
