#pragma once

#include "playtest/driver.h"

// The largest colony that a game reaches, as a load for benchmarks and tests.

namespace dustwell {

inline constexpr int kFullColonists = 120;
inline constexpr int kFullDogs = 10;
inline constexpr int kFullAttack = 30;

/// Restarts the game, and goes into the colony by "NewGame" or "LoadGame".
void EnterColony(Driver& game, std::string_view button);

/// Starts the game anew on a colony with a building in every slot, every job on offer and ample stocks, and plays it
/// until the morning's shift is under way.
void StartFullColony(Driver& game, int colonists = kFullColonists);

/// Gives the colony the research of lighting, and plays on to second 420 of the day, deep in the night, when every
/// lamp and torch is alight.
void PlayIntoTheLitNight(Driver& game);

/// The full colony deep in the lit night, drawn frame after frame as in the game: a step of play comes before each
/// frame, so the colonists walk, the dogs run and the torches flicker. The camera moves by `panPixels` before each
/// frame, turning back after 480 pixels so that the view stays over the colony: 12.4 is a finger's steady drag at 60
/// frames a second, which a touch screen reports in parts of a pixel, and 48 a fling, which uncovers a strip of ground
/// in every frame.
class NightFrames {
 public:
  /// Starts the full colony on `game`, zooms by `wheelNotches` and plays into the lit night.
  NightFrames(Driver& game, float wheelNotches, float panPixels);

  /// Frames that bring all the art that the frames to come show into view, so that it is rasterised: once there and
  /// back.
  int warmingFrames() const { return 2 * framesEachWay_; }
  /// What comes before each frame: the camera's move and a step of play.
  void Advance();

 private:
  Driver& game_;
  float panPixels_;
  int framesEachWay_;
  int frame_ = 0;
};

/// Sounds the alarm, and brings the enemies on the map up to that number, around the edge of the colony. Every third
/// is a monster.
void Besiege(Driver& game, int enemies = kFullAttack);

}  // namespace dustwell
