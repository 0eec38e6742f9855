#pragma once

#include "platform/sdl/offscreen.h"

namespace dustwell {

/// How many bytes of two frames differ by more than `step`, over the bytes that both have.
int BytesApart(const Offscreen::Picture& a, const Offscreen::Picture& b, int step);
/// The mean of the differences of two frames' bytes, or 255 where they are not of one size.
double MeanDifference(const Offscreen::Picture& a, const Offscreen::Picture& b);
/// The mean of a frame's bytes.
double Brightness(const Offscreen::Picture& picture);

}  // namespace dustwell
