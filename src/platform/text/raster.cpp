/*
 * Turns a laid-out block of glyphs into one coverage bitmap. RasterizeBlock scales each glyph's
 * place to pixels and has RasterizeGlyph draw it into a bitmap of its own; BlankAround then makes
 * an empty bitmap that encloses them all, and Stamp adds each one in. A glyph whose font or
 * outline can't be loaded is left out. Offsets are whole pixels with y pointing down, so the parts
 * line up without resampling.
 */
#include "platform/text/raster.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <optional>

namespace dustwell {
namespace {

constexpr float kOutlineUnitsPerPixel = 64;
constexpr float kFixedPointOne = 65536;

/// Empty for a glyph without ink.
std::optional<TextBitmap> RasterizeGlyph(FT_Face face, std::uint32_t index, Vec2 pen, float pixelsPerEm) {
  if (!face || FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE) != 0) return std::nullopt;
  FT_GlyphSlot slot = face->glyph;
  if (slot->outline.n_points == 0) return std::nullopt;

  // The fraction of x moves into the outline, while y snaps to a whole row: a pen at x 10.25 gives
  // pixel 10 and a shift of 0.25 * 64 = 16 outline units.
  const Vec2 pixel{std::floor(pen.x), std::round(pen.y)};
  // Takes font units to 1/64 pixel in 16.16 fixed point: at 20 pixels per em and 1000 units per em
  // the scale is 83886, which turns 1000 units into 1280, or 20 pixels.
  const FT_Fixed scale = std::lround(pixelsPerEm * kOutlineUnitsPerPixel * kFixedPointOne / face->units_per_EM);
  const FT_Matrix matrix{scale, 0, 0, scale};
  FT_Outline_Transform(&slot->outline, &matrix);
  FT_Outline_Translate(&slot->outline, std::lround((pen.x - pixel.x) * kOutlineUnitsPerPixel), 0);
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return std::nullopt;

  const FT_Bitmap& drawn = slot->bitmap;
  TextBitmap bitmap{
      .width = static_cast<int>(drawn.width),
      .height = static_cast<int>(drawn.rows),
      .offset = pixel + Vec2{static_cast<float>(slot->bitmap_left), -static_cast<float>(slot->bitmap_top)}};
  for (int y = 0; y < bitmap.height; ++y) {
    // Rows lie `pitch` bytes apart, which can be more than the width. They are copied because the
    // next glyph of this face reuses the slot.
    const std::uint8_t* row = drawn.buffer + y * drawn.pitch;
    bitmap.coverage.insert(bitmap.coverage.end(), row, row + bitmap.width);
  }
  return bitmap;
}

TextBitmap BlankAround(const std::vector<TextBitmap>& parts) {
  Vec2 low = parts.front().offset;
  Vec2 high = low;
  for (const TextBitmap& part : parts) {
    low = {std::min(low.x, part.offset.x), std::min(low.y, part.offset.y)};
    high = {std::max(high.x, part.offset.x + static_cast<float>(part.width)),
            std::max(high.y, part.offset.y + static_cast<float>(part.height))};
  }
  TextBitmap blank{static_cast<int>(high.x - low.x), static_cast<int>(high.y - low.y), low};
  blank.coverage.resize(static_cast<std::size_t>(blank.width) * blank.height);
  return blank;
}

/// Coverage adds up, so that joined letters meet without a seam.
void Stamp(const TextBitmap& part, TextBitmap& whole) {
  const auto left = static_cast<int>(part.offset.x - whole.offset.x);
  const auto top = static_cast<int>(part.offset.y - whole.offset.y);
  for (int y = 0; y < part.height; ++y) {
    for (int x = 0; x < part.width; ++x) {
      std::uint8_t& covered = whole.coverage[(top + y) * whole.width + left + x];
      // The sum is an int, so it can't wrap before the cap: 200 + 100 is stored as 255, not 44.
      covered = static_cast<std::uint8_t>(std::min(255, covered + part.coverage[y * part.width + x]));
    }
  }
}

}  // namespace

TextBitmap RasterizeBlock(Fonts& fonts, const TextBlock& block, float pixelsPerUnit) {
  std::vector<TextBitmap> parts;
  for (const TextBlock::Glyph& glyph : block.glyphs) {
    auto part = RasterizeGlyph(fonts.ForDrawing(static_cast<Face>(glyph.face)), glyph.index,
                               glyph.position * pixelsPerUnit, block.fontSize * pixelsPerUnit);
    if (part) parts.push_back(std::move(*part));
  }
  // A text of spaces leaves no parts, and BlankAround needs a first one to start from.
  if (parts.empty()) return {};

  TextBitmap whole = BlankAround(parts);
  for (const TextBitmap& part : parts) Stamp(part, whole);
  return whole;
}

}  // namespace dustwell
