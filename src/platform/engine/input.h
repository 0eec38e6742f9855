#pragma once

#include <vector>

#include "platform/base/math.h"

namespace dustwell {

/// One thing that a finger or the mouse did. The mouse, with its left button, is a finger like any other.
struct PointerEvent {
  enum class Kind {
    Down,
    Move,  ///< Also sent for a mouse that hovers.
    Up,
    Cancel,  ///< Lifted without meaning anything, as when the app loses the screen.
  };

  Kind kind = Kind::Move;
  Vec2 position;  ///< Pixels from the top left.
  std::int64_t finger = 0;
};

struct Touch {
  std::int64_t finger = 0;
  Vec2 position;  ///< Pixels.
  Vec2 delta;     ///< Since the last step.
};

/// Keys that mean something to every scene.
enum class Key {
  Escape,
  Back,  ///< The phone's back key.
};

/// What the fingers are doing in the current step. The first finger down is the pointer, and when it is lifted the
/// next that is still down takes over.
struct Input {
  Vec2 pointer;          ///< Pixels; stays where it was last seen.
  bool pressed = false;  ///< The pointer went down in this step.
  /// The pointer took a new hold in this step: it went down, or another finger took it over.
  bool regripped = false;
  bool held = false;  ///< The pointer is down, and not busy with a slider.
  float scroll = 0;   ///< Wheel notches in this step, positive away from the player.
  std::vector<Touch> touches;
};

}  // namespace dustwell
