#pragma once

#include <cstdint>
#include <vector>

#include "platform/sdl/shelf_packer.h"

namespace dustwell {

/// The parts of a picture worth drawing: runs of square cells along each row, leaving out the cells that are clear
/// and whose border of one pixel is clear too, so that smoothing at their edge reads nothing but clear pixels. Empty
/// when the whole picture is as cheap to draw (a small picture, or one with little to leave out).
/// `alpha` is the first pixel's alpha, `step` the bytes from one pixel to the next and `pitch` from row to row.
std::vector<PackedArea> FilledParts(int width, int height, const std::uint8_t* alpha, int step, int pitch);

}  // namespace dustwell
