#include "platform/sdl/filled_parts.h"

#include <algorithm>

namespace dustwell {
namespace {

constexpr int kCell = 32;
/// Smaller pictures are drawn whole: the parts would cost more to send than they save.
constexpr int kLeastSide = 3 * kCell;
/// Worth it only when it leaves out at least this share of the picture.
constexpr float kLeastSaving = 0.15f;

}  // namespace

std::vector<PackedArea> FilledParts(int width, int height, const std::uint8_t* alpha, int step, int pitch) {
  if (width < kLeastSide || height < kLeastSide) return {};
  const auto anything = [&](int left, int top, int right, int bottom) {
    for (int y = std::max(top, 0); y < std::min(bottom, height); ++y) {
      const std::uint8_t* row = alpha + static_cast<std::ptrdiff_t>(y) * pitch;
      for (int x = std::max(left, 0); x < std::min(right, width); ++x) {
        if (row[static_cast<std::ptrdiff_t>(x) * step] != 0) return true;
      }
    }
    return false;
  };
  std::vector<PackedArea> parts;
  long kept = 0;
  for (int top = 0; top < height; top += kCell) {
    const int bottom = std::min(top + kCell, height);
    for (int left = 0; left < width;) {
      int right = left;
      while (right < width && anything(right - 1, top - 1, std::min(right + kCell, width) + 1, bottom + 1)) {
        right = std::min(right + kCell, width);
      }
      if (right > left) {
        parts.push_back({left, top, right - left, bottom - top});
        kept += static_cast<long>(right - left) * (bottom - top);
        left = right;
      } else {
        left += kCell;
      }
    }
  }
  const long whole = static_cast<long>(width) * height;
  if (static_cast<float>(kept) > (1 - kLeastSaving) * static_cast<float>(whole)) return {};
  return parts;
}

}  // namespace dustwell
