#include "support/pictures.h"

#include <algorithm>
#include <cstdlib>

namespace dustwell {

int BytesApart(const Offscreen::Picture& a, const Offscreen::Picture& b, int step) {
  int apart = 0;
  for (std::size_t i = 0; i < std::min(a.rgb.size(), b.rgb.size()); ++i) {
    apart += std::abs(a.rgb[i] - b.rgb[i]) > step ? 1 : 0;
  }
  return apart;
}

}  // namespace dustwell
