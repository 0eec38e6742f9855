/*
 * Places rectangles in the first wide enough free span of a shelf of fitting height, or opens a
 * new shelf below the last one. Areas given back merge with their free neighbours, so a shelf with
 * nothing on it is again one span of the page's full width. Both methods rely on the spans being
 * sorted by their left edge.
 */
#include "platform/sdl/shelf_packer.h"

#include <algorithm>

namespace dustwell {
namespace {

int ShelfHeight(int height) {
  return (height + ShelfPacker::kShelfStep - 1) / ShelfPacker::kShelfStep * ShelfPacker::kShelfStep;
}

}  // namespace

std::optional<PackedArea> ShelfPacker::Take(int width, int height) {
  if (width <= 0 || height <= 0 || width > side_) return std::nullopt;
  const int shelfHeight = ShelfHeight(height);
  // The first shelf that takes it without wasting more than a step of height.
  for (Shelf& shelf : shelves_) {
    // A height of 20 rounds up to 24, so shelves of 24 and 32 may take it, but one of 40 does not.
    if (shelf.height < height || shelf.height - shelfHeight > kShelfStep) continue;
    const auto span =
        std::find_if(shelf.free.begin(), shelf.free.end(), [&](const Span& each) { return each.width >= width; });
    if (span == shelf.free.end()) continue;
    const PackedArea area{span->left, shelf.top, width, height};
    span->left += width;
    span->width -= width;
    if (span->width == 0) shelf.free.erase(span);
    ++taken_;
    return area;
  }
  const int bottom = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
  if (side_ - bottom < shelfHeight) return std::nullopt;
  Shelf& shelf = shelves_.emplace_back(Shelf{.top = bottom, .height = shelfHeight});
  // A picture as wide as the page leaves the list empty, since spans of no width are not kept.
  if (width < side_) shelf.free.push_back({width, side_ - width});
  ++taken_;
  return PackedArea{0, bottom, width, height};
}

void ShelfPacker::Give(const PackedArea& area) {
  const auto shelf =
      std::find_if(shelves_.begin(), shelves_.end(), [&](const Shelf& each) { return each.top == area.y; });
  if (shelf == shelves_.end()) return;
  --taken_;
  std::vector<Span>& free = shelf->free;
  const auto next = std::find_if(free.begin(), free.end(), [&](const Span& span) { return span.left > area.x; });
  auto given = free.insert(next, {area.x, area.width});
  // With 0..10 and 30..100 free, giving back 10..30 joins the right span first and then the left,
  // which leaves 0..100. Erasing the right one keeps `given` valid, as it lies before the erased
  // place.
  if (given + 1 != free.end() && given->left + given->width == (given + 1)->left) {
    given->width += (given + 1)->width;
    free.erase(given + 1);
  }
  if (given != free.begin() && (given - 1)->left + (given - 1)->width == given->left) {
    (given - 1)->width += given->width;
    free.erase(given);
  }
  // Empty shelves at the bottom give their height back too, for shelves of another height.
  const auto isEmpty = [&](const Shelf& each) { return each.free.size() == 1 && each.free.front().width == side_; };
  while (!shelves_.empty() && isEmpty(shelves_.back())) shelves_.pop_back();
  if (taken_ == 0) shelves_.clear();
}

}  // namespace dustwell
