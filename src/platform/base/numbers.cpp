/*
 * Rounds floats and formats them with fmt, clearing a zero's sign after rounding, which can make
 * one: -0.001 becomes -0.
 */
#include "platform/base/numbers.h"

#include <fmt/core.h>

#include <cmath>

namespace dustwell {
namespace {

float WithoutNegativeZero(float value) { return value == 0 ? 0 : value; }

}  // namespace

float RoundHalfEven(float value) { return std::rint(value); }

std::string FormatF0(float value) { return fmt::format("{:.0f}", WithoutNegativeZero(std::round(value))); }

std::string FormatGeneral(float value) { return fmt::format("{:.7G}", WithoutNegativeZero(value)); }

std::string FormatAmount(float value) {
  std::string text = fmt::format("{:.2f}", WithoutNegativeZero(std::round(value * 100) / 100));
  // "2.00" becomes "2." and then "2"; the point stops the erasing, so "100.00" keeps its "100".
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text;
}

}  // namespace dustwell
