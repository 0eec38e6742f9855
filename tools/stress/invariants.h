#pragma once

#include "playtest/driver.h"

// What must hold after any input at all. Each check throws `PlayError`, saying what it found.

namespace dustwell {

/// No count is below 0, and every saved number is finite. Stocks may be below 0: several rules take what isn't there.
void CheckNumbers(ColonyState& colony);

/// A colony can be played from these bytes.
void CheckSave(std::string_view bytes);

/// The menu lock is held, and a building is being placed, only while a window is open.
void CheckLock(Driver& game);

/// Something that takes taps lies above the head-up display.
bool WindowIsOpen(const Scene& scene);

/// The widget lies above the head-up display.
bool InWindow(const Widget& widget);

/// Runs the scene's drawing code, and throws the picture away.
void DrawUnseen(Engine& engine);

}  // namespace dustwell
