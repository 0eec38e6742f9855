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

}  // namespace dustwell
