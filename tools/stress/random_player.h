#pragma once

#include <iosfwd>

#include "playtest/driver.h"

namespace dustwell {

/// Plays with no plan and no manners, and checks the invariants after every input. Most inputs aim at a button or at
/// something on the map, so that play gets deep. Its chance is its own: it takes no draw from the game's.
class RandomPlayer {
 public:
  /// With a `trace`, it writes there what it does.
  RandomPlayer(Driver& game, std::uint64_t seed, std::ostream* trace = nullptr)
      : game_(game), random_(seed), trace_(trace) {}

  /// Throws `PlayError` at the first broken invariant.
  void Play(int inputs);

  /// Taps something on the map and then that many buttons, drawing what comes up. It checks only the menu lock, so it
  /// suits a colony whose numbers are nonsense.
  void Browse(int taps);

  /// Gets out of every open window by the windows' own buttons, and throws `PlayError` when there is no way out.
  void LeaveWindows();

 private:
  struct Move {
    std::string_view name;
    int weight;
    void (RandomPlayer::*make)();
  };

  const Move& DrawMove();
  bool InColony() const;
  void Check();

  // The moves.
  void TapButton();
  void HammerButton();
  void TapObject();
  void TapAnywhere();
  void TapTwiceInOneStep();
  void HoldButtonThroughAWait();
  void DragObject();
  void DragAnywhere();
  void Pinch();
  void SendStrayEvent();
  void TurnWheel();
  void Resize();
  void WaitBriefly();
  void WaitLong();
  void Restart();

  bool OneIn(int odds) { return random_.Between(1, odds) == 1; }
  Vec2 AnyPixel();
  /// These two settle for any pixel when they find nothing to aim at.
  Vec2 ButtonPixel();
  Vec2 ObjectPixel();
  void Send(PointerEvent::Kind kind, Vec2 pixel, int finger = 0);
  void Click(Vec2 pixel);
  void DragFrom(Vec2 pixel);
  void LiftFingers();
  void Note(std::string_view what) const;

  Driver& game_;
  Random random_;
  std::ostream* trace_;
  std::string checkedSave_;
};

}  // namespace dustwell
