#pragma once

#include "platform/text/fonts.h"
#include "platform/text/typesetter.h"

namespace dustwell {

/// Draws the glyphs unhinted, at their exact places along baselines that lie on whole pixels.
TextBitmap RasterizeBlock(Fonts& fonts, const TextBlock& block, float pixelsPerUnit);

}  // namespace dustwell
