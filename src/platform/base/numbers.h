#pragma once

#include <string>

namespace dustwell {

/// Rounds to a whole number, halves to the even neighbour: 599.5 and 600.5 both give 600.
float RoundHalfEven(float value);

/// The "F0" form: no decimals, halves away from zero, never "-0".
std::string FormatF0(float value);

/// The general form: at most 7 significant digits and no trailing zeros, never "-0".
std::string FormatGeneral(float value);

/// An amount as a player reads it: at most two decimals, and none that are zeros: "0.25", "0.67", "2".
std::string FormatAmount(float value);

}  // namespace dustwell
