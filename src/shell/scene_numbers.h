/*
 * Gives the menu, the colony and the ending their scene numbers.
 */
#pragma once

namespace dustwell {

inline constexpr int kMenuScene = 0;
inline constexpr int kColonyScene = 1;
inline constexpr int kEndingScene = 2;

}  // namespace dustwell
