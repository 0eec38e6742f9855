#pragma once

#include "platform/sdl/offscreen.h"

namespace dustwell {

/// How many bytes of two frames differ by more than `step`, over the bytes that both have.
int BytesApart(const Offscreen::Picture& a, const Offscreen::Picture& b, int step);

}  // namespace dustwell
