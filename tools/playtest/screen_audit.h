#pragma once

#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "playtest/driver.h"

namespace dustwell {

/// Lays the screen out at 4:3, 16:9 and 21:9, and lists what a player would find wrong with it: text that does not fit
/// its box, letters that reach out of the box they are in, a letter that no font has, a text of the table shown in
/// English where the language has its own, anything that sticks out of its container, buttons too small for a
/// finger, and a panel over the map that lets a tap through to the map; a figure that is not written
/// as the language writes numbers, and in a right-to-left language one that is not isolated, one set in pieces that the
/// mirroring put in the wrong order, or text that should start at the right and sits at the left.
std::vector<std::string> AuditScreen(Engine& engine);

/// In the step after a tap, a button lies where the tap landed, and a second tap there would press it: one that
/// costs or destroys, or one that the tap brought on screen and that a quick second tap would press unread. The button
/// that was tapped may stay (tapping it again is the same intent). After a tap on the world, which can land anywhere
/// and so under any part of a window, only a costly button that is already armed is a fault: a layout can't keep the
/// others clear.
std::vector<std::string> AuditTap(Engine& engine, const LastTap& tap);

}  // namespace dustwell
