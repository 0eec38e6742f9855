// The game's music. An ambient loop may repeat for minutes, so each states one unhurried phrase and
// its answer, and comes to rest before the seam, where the game may also let it stop.

#include "clips.h"
#include "instruments.h"
#include "mastering.h"
#include "score.h"

namespace dustwell::sound {
namespace {

constexpr Room kCourtyard = {.decay = 1.4, .wet = 0.35};
constexpr Room kDunes = {.decay = 2.4, .wet = 0.45};
constexpr Room kCanyon = {.decay = 3.8, .wet = 0.55};

/// A lone lute over a drone, in D Hijaz.
Signal FirstLight() {
  Score score({.tempo = 52, .beatsPerBar = 4, .bars = 4});
  score.Play(Lute, 0,
             "D4:.5 Eb4:.25 F#4 G4:.5 A4:1.5 Bb4:.25 A4 G4:.5 | A4:1 G4:.25 F#4 G4:.5 F#4:1.5 -:.5 |"
             "C4:.5 Eb4 G4:.75 A4:.25 G4:.5 F#4 Eb4 F#4:.25 Eb4 | D4:1.5 A3:.5 D4:2");
  score.Play(Pad, -3, "D3+A3:8 | C3+G3:4 | D3+A3:3 -:1");
  score.Wind(420, -9, 2);
  return MasterLoop(score.Mix(), kDunes);
}

/// A flute calls and answers itself across open ground, in A minor pentatonic.
Signal OpenSand() {
  Score score({.tempo = 60, .beatsPerBar = 3, .bars = 6});
  score.Play(Flute, 0,
             "-:.5 A4 C5 E5:1.5 | D5:.5 E5:.25 D5 C5:.5 D5:1.5 | -:2 E5:.5 G5 |"
             "E5:1.5 D5:.5 C5 G4 | A4:2.5 -:.5 | -:3");
  score.Play(Harp, -3, "A2+E3:3 | G2+D3 | G3:.5 D4 G4:2 | C3+G3:3 | A2+E3 | E4:.5 C4 A3:2");
  score.Wind(600, -7, 3);
  return MasterLoop(score.Mix(), kCanyon);
}

/// A walking hand drum and a low lute, in E Phrygian.
Signal Caravan() {
  Score score({.tempo = 104, .beatsPerBar = 4, .bars = 8});
  score.Play(Lute, 0,
             "E3:1 B3:.5 B3 B3:1 A3:.5 B3 | C4:1.5 B3:.5 A3:2 | G3:1 A3:.5 B3 A3:1 G3:.5 F3 | G3:2 -:2 |"
             "E4:1 D4:.5 E4 F4:1 E4:.5 D4 | C4:1.5 D4:.5 B3:2 | A3:1 G3:.5 A3 F3:1 G3:.5 F3 | E3:4");
  score.Play(Bass, -5, "E2:4 | A2 | D2 | E2 | D2 | E2 | D2 | E2");
  score.Drum(82, -4, "DT.tD.T.|Dt.tD.Ts|DT.tD.T.|D.ttD.Tt|DT.tD.T.|Dt.tD.Ts|DT.tD.Tt|D...t...");
  score.Wind(500, -10, 2);
  return MasterLoop(score.Mix(), kCourtyard);
}

/// Slow chords under a few glass chimes, in C Nahawand.
Signal ColdStars() {
  Score score({.tempo = 48, .beatsPerBar = 4, .bars = 4});
  score.Play(Pad, 0, "C3+G3+Eb4:4 | Ab2+Eb3+C4 | F3+Ab3+C4 | G2+D3+B3:3 -:1");
  score.Play(Chime, -2,
             "-:.5 G5:1 Eb5:.5 D5 Eb5:1.5 | -:.5 C6:1 G5:.5 Eb5:2 | -:.5 Ab5:1 G5:.5 F5:1 C5 | D5:1 B4:2 -:1");
  score.Wind(330, -10, 1);
  return MasterLoop(score.Mix(), kCanyon);
}

/// A lilting thumb piano, like dripping water, in G Mixolydian and six-eight time.
Signal TheWell() {
  Score score({.tempo = 160, .beatsPerBar = 6, .bars = 8});
  score.Play(Kalimba, 0,
             "G4:2 B4:1 D5:3 | E5:2 D5:1 B4:3 | A4:2 C5:1 F5:2 E5:1 | D5:6 |"
             "E5:2 G5:1 E5:2 C5:1 | D5:2 B4:1 G4:3 | A4:1 C5 A4 F4:2 A4:1 | G4:6");
  score.Play(Harp, -3, "G3:3 D4 | G3 D4 | F3 C4 | G3 B3 | C3 G3 | B2 G3 | F3 C4 | G3:6");
  score.Drum(110, -20, "S.sS..|S.sSss|S.sS..|S.....");
  score.Wind(700, -12, 2);
  return MasterLoop(score.Mix(), kDunes);
}

/// Heavy gusts, a low flute and a far-off drum, in C double harmonic.
Signal DustOnTheHorizon() {
  Score score({.tempo = 56, .beatsPerBar = 4, .bars = 4});
  score.Play(Flute, -1,
             "-:1 C4:.5 Db4 E4:2 | F4:.5 E4:.25 Db4 E4:1.5 -:1.5 | G4:1.5 Ab4:.5 G4 F4 E4 Db4 | C4:2.5 -:1.5");
  score.Play(Pad, -6, "C2+C3+G3:15 -:1");
  score.Drum(65.4, -8, "D..d....|D.......");
  score.Wind(520, -1, 3);
  return MasterLoop(score.Mix(), kCanyon);
}

/// A dulcimer's work song in A Nikriz, seven to the bar and counted two, two, three.
Signal ManyHands() {
  Score score({.tempo = 200, .beatsPerBar = 7, .bars = 8});
  score.Play(Dulcimer, 0,
             "A4:2 E5 E5:1 D#5 C5 | D#5:2 E5:5 | F#5:2 E5 D#5:1 C5 B4 | C5:2 B4:5 |"
             "A4:2 C5 E5:1 F#5 G5 | F#5:2 E5 D#5:3 | C5:1 D#5 C5:2 B4 G4:1 | A4:7");
  score.Play(Bass, -2, "A2:4 E3:3 | A2:4 E3:3 | B2:4 F#3:3 | E3:4 B2:3 | A2:4 E3:3 | B2:4 F#3:3 | C3:4 E3:3 | A2:7");
  score.Drum(110, -8, "D.t.T..|D.t.Tss|D.t.T..|D.t....");
  score.Wind(460, -10, 2);
  return MasterLoop(score.Mix(), kCourtyard);
}

/// A harp steps down the Andalusian cadence in B minor, and a flute joins it the second time.
Signal Embers() {
  Score score({.tempo = 76, .beatsPerBar = 3, .bars = 8});
  score.Play(Harp, 0,
             "B2:.5 F#3 B3 D4 F#4:1 | A2:.5 E3 A3 C#4 E4:1 | G2:.5 D3 G3 B3 D4:1 | F#2:.5 C#3 F#3 A#3 C#4:1 |"
             "B2:.5 F#3 B3 D4 B3:1 | A2:.5 E3 A3 C#4 A3:1 | G2:.5 D3 G3 B3 G3:1 | F#2:.5 C#3 A#3:2");
  score.Play(Flute, -4, "-:9 | -:2 F#4:1 | D5:2 C#5:.5 B4 | C#5:1.5 E5:.5 C#5:1 | B4:1.5 A#4:.5 G4:1 | F#4:2 -:1");
  score.Wind(380, -10, 2);
  return MasterLoop(score.Mix(), kDunes);
}

/// The alarm: a hard, straight beat far faster than any ambient piece, an iron bell struck on every off-beat and a
/// horn high above that leans on the semitone over D, so that an attack is known within a second.
Signal Raid() {
  Score score({.tempo = 138, .beatsPerBar = 4, .bars = 4});
  score.Drum(73.4, 0, "D.tDD.tDD.tDDtDt|D.tDD.tDD.tDDtTT");
  score.Drum(165, -4, "..T...T...T..TTT");
  score.Drum(165, -5, "ssSsssSsssSsssSs");
  score.Play(Chime, -2, "-:.5 D6+A6 - Eb6+Bb6 - D6+A6 - Eb6+Bb6");
  score.Play(Horn, -3,
             "D5+A4:1.5 Eb5+Bb4:.5 D5+A4:2 | D5+A4:1.5 Eb5+Bb4:.5 F5+C5:2 | D5+A4:1.5 Eb5+Bb4:.5 D5+A4:2 |"
             "Eb5+Bb4:2 D5+A4:2");
  return MasterLoop(score.Mix(), kCourtyard, Kind::Attack);
}

/// The whole band, at last in D major: the opening climb of FirstLight, with its shadows lifted.
Signal GreenAgain() {
  Score score({.tempo = 96, .beatsPerBar = 4, .bars = 12});
  score.Play(Flute, 0,
             "D4:1 E4:.5 F#4 G4:1 A4 | B4:1.5 A4:.5 G4:1 B4 | A4:1.5 F#4:.5 D4:1 F#4 | E4:3 -:1 |"
             "F#4:1 A4:.5 B4 D5:2 | E5:1.5 D5:.5 B4:1 D5 | F#5:2 E5:1 D5 | E5:3 A4:1 |"
             "G5:1.5 F#5:.5 E5:1 D5 | F#5:1.5 E5:.5 D5:1 A4 | C5:1.5 D5:.5 E5:2 | D5:3 -:1");
  score.Play(Harp, -3,
             "D3:.5 A3 D4 F#4 A4:1 F#4 | G3:.5 B3 D4 G4 D4:1 B3 | D3:.5 A3 D4 F#4 A4:1 D4 | A3:.5 C#4 E4 A4 C#5:1 A4 |"
             "B3:.5 D4 F#4 B4 F#4:1 D4 | G3:.5 B3 D4 G4 D4:1 B3 | D3:.5 A3 D4 F#4 A4:1 F#4 | A3:.5 C#4 E4 A4 E4:1 C#4 |"
             "G3:.5 B3 D4 G4 B4:1 G4 | F#3:.5 A3 D4 F#4 A4:1 F#4 | C3:.5 G3 C4 E4 G4:1 E4 | D3:.5 A3 D4 F#4 A4:2");
  score.Play(Pad, -7,
             "F#3+A3:4 | G3+B3 | F#3+A3 | E3+A3 | F#3+B3 | G3+B3 | F#3+D4 | A3+C#4 | B3+D4 | A3+D4 | G3+C4 | F#3+A3");
  score.Play(Bass, -6, "D2:4 | G2 | D2 | A2 | B2 | G2 | D2 | A2 | G2 | F#2 | C3 | D3");
  score.Play(Chime, -15, "-:32 | B5:2 G5 | A5 F#5 | G5 C6 | D6:1 A5 F#5:2");
  score.Drum(73.4, -11,
             "D.......|d.......|D.......|d...t.tt|D.sTD.Ts|D.sTD.Ts|D.sTD.Ts|D.sTDtTt|D.sTD.Ts|D.sTD.Ts|D.sTD.Tt|D...");
  score.Wind(500, -20, 3);
  return MasterLoop(score.Mix(), kDunes, Kind::Music);
}

}  // namespace

std::vector<Clip> MakeMusic() {
  return {
      {"sunetBackGround1", FirstLight()}, {"sunetBackGround2", OpenSand()}, {"sunetBackGround3", Caravan()},
      {"sunetBackGround4", ColdStars()},  {"sunetBackGround5", TheWell()},  {"sunetBackGround6", DustOnTheHorizon()},
      {"sunetBackGround7", ManyHands()},  {"sunetBackGround8", Embers()},   {"sunetAtac", Raid()},
      {"muzicaFinal", GreenAgain()},
  };
}

}  // namespace dustwell::sound
