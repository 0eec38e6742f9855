/*
 * Measures frames byte by byte over their colour data, without regard to the pixel or channel that
 * a byte belongs to.
 */
#include "support/pictures.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace dustwell {

int BytesApart(const Offscreen::Picture& a, const Offscreen::Picture& b, int step) {
  int apart = 0;
  for (std::size_t i = 0; i < std::min(a.rgb.size(), b.rgb.size()); ++i) {
    // The step itself still passes: with a step of 3, 10 against 13 is not counted and 10 against
    // 14 is.
    apart += std::abs(a.rgb[i] - b.rgb[i]) > step ? 1 : 0;
  }
  return apart;
}

double MeanDifference(const Offscreen::Picture& a, const Offscreen::Picture& b) {
  // 255 is the widest gap between two bytes, so frames that can't be compared, two empty ones
  // included, count as wholly different.
  if (a.rgb.size() != b.rgb.size() || a.rgb.empty()) return 255;
  long total = 0;
  for (std::size_t i = 0; i < a.rgb.size(); ++i) total += std::abs(a.rgb[i] - b.rgb[i]);
  return static_cast<double>(total) / static_cast<double>(a.rgb.size());
}

double Brightness(const Offscreen::Picture& picture) {
  long total = 0;
  for (const std::uint8_t byte : picture.rgb) total += byte;
  return picture.rgb.empty() ? 0 : static_cast<double>(total) / static_cast<double>(picture.rgb.size());
}

}  // namespace dustwell
