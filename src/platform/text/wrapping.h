#pragma once

#include "platform/text/shaping.h"
#include "platform/text/typesetter.h"

namespace dustwell {

/// The maximum widths that all break a text into the same lines.
struct WidthRange {
  float least = -std::numeric_limits<float>::infinity();
  float most = std::numeric_limits<float>::infinity();

  bool Contains(float width) const { return width >= least && width <= most; }
};

struct WrappedText {
  TextBlock block;  ///< Without an id.
  WidthRange widths;
};

/// Breaks the text into lines, and places each line's glyphs from left to right.
WrappedText Wrap(const ShapedText& text, const TextFormat& format);

}  // namespace dustwell
