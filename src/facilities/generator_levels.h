#pragma once

#include "core/resources.h"

namespace dustwell {

struct GeneratorLevel {
  Cost price;
  float water;  ///< Per cycle.
  Cost fuels;   ///< A cycle burns one of these: the first that is in stock.
};

inline constexpr Numbered<GeneratorLevel, kTopGeneratorLevel> kGeneratorLevels = [] {
  using enum Resource;
  return Numbered<GeneratorLevel, kTopGeneratorLevel>{{{
      {{{Wood, 20}, {Metal, 35}}, 4, {{Wood, 11}, {Planks, 15}}},
      {{{Wood, 60}, {Metal, 70}, {Sand, 34}}, 8, {{Wood, 20}, {Planks, 28}}},
      {{{Wood, 45}, {Metal, 95}, {Tools, 60}}, 15, {{Wood, 38}, {Energy, 56}}},
      {{{Planks, 77}, {Sand, 63}, {Tools, 85}}, 26, {{Energy, 83}}},
      {{{Sand, 96}, {Metal, 90}, {Tools, 92}}, 52, {{Energy, 99}}},
  }}};
}();

/// The progress at which a cycle is complete.
inline constexpr float kGeneratorCycle = 40;

}  // namespace dustwell
