/*
 * Breaks shaped text into lines and places their glyphs. `Wrap` feeds the paragraphs to a single
 * `LineBreaker`, which takes lines off the front in reading order and gathers, over the whole
 * text, the range of maximum widths that would give the same breaks. Only when all lines are
 * known, and with them the width of the block, is each one put in visual order, indented and
 * written into the block.
 */
#include "platform/text/wrapping.h"

#include <algorithm>
#include <span>

namespace dustwell {
namespace {

/// Canvas units by which a line may be too wide: layout loses a little to rounding when it hands a width back.
constexpr float kSlack = 0.01f;

using Glyphs = std::span<const ShapedGlyph>;

// It views glyphs that the `ShapedText` owns, so it must not outlive that text.
struct Line {
  Glyphs glyphs;  ///< Without trailing spaces.
  float width = 0;
  bool rightToLeft = false;
  std::uint32_t begin = 0;
};

float WidestLetter(const ShapedText& text) {
  float widest = 0;
  for (const ShapedParagraph& paragraph : text.paragraphs) {
    float width = 0;
    for (const ShapedGlyph& glyph : paragraph.glyphs) {
      // The glyphs up to the next `startsLetter` count as one letter: a base of 0.6 em and a mark
      // of 0.1 make 0.7.
      width = (glyph.startsLetter ? 0 : width) + glyph.advance;
      if (!glyph.space) widest = std::max(widest, width);
    }
  }
  return widest;
}

/// Fills each line with as many words as fit, and notes which other widths would have decided the same.
class LineBreaker {
 public:
  LineBreaker(const ShapedText& text, const TextFormat& format)
      : size_(format.size), maxWidth_(format.maxWidth), narrowest_(WidestLetter(text) * format.size) {}

  bool brokeWord() const { return brokeWord_; }
  WidthRange widths() const { return widths_; }

  /// Removes a line from the start of `rest`.
  Line Take(Glyphs& rest) {
    // The count takes in the spaces at the end of the line, so they leave `rest` too and the next
    // line does not begin with them.
    Glyphs glyphs = rest.first(CountFitting(rest));
    rest = rest.subspan(glyphs.size());
    while (!glyphs.empty() && glyphs.back().space) glyphs = glyphs.first(glyphs.size() - 1);
    float ems = 0;
    for (const ShapedGlyph& glyph : glyphs) ems += glyph.advance;
    return {.glyphs = glyphs, .width = ems * size_};
  }

 private:
  std::size_t CountFitting(Glyphs glyphs) {
    std::size_t wordStart = 0;
    std::size_t letterStart = 0;
    std::size_t afterSpace = 0;  ///< Where a line may start when words that keep together have no line wide enough.
    float ems = 0;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
      if (glyphs[i].startsWord) wordStart = i;
      if (glyphs[i].startsLetter) letterStart = i;
      if (glyphs[i].startsLetter && i > 0 && glyphs[i - 1].space && !glyphs[i].space) afterSpace = i;
      ems += glyphs[i].advance;
      // Spaces never cause a break, and the first letter is taken whatever its width, so a line
      // takes at least one glyph while any are left and the loop in `Wrap` ends. With 5 units for
      // each glyph and a limit of 12, "ab cd" passes a at 5 and b at 10, skips the space, fails at
      // c with 20 and is cut before c, at 3.
      if (glyphs[i].space || letterStart == 0 || Fits(ems * size_)) continue;
      if (wordStart > 0) return wordStart;
      if (afterSpace > 0) return afterSpace;
      brokeWord_ = true;
      return letterStart;
    }
    return glyphs.size();
  }

  bool Fits(float width) {
    // No block is narrower than its widest letter, so every line may have that much.
    if (width <= narrowest_ + kSlack) return true;
    const float needed = width - kSlack;
    if (needed > maxWidth_) {
      // A limit of `needed` or more would have let this width in, so the range ends just below it.
      // If 80 fitted and 120 did not, the lines are the same for limits from 80 to just under 120.
      widths_.most = std::min(widths_.most, std::nextafter(needed, 0.0f));
      return false;
    }
    widths_.least = std::max(widths_.least, needed);
    return true;
  }

  float size_;
  float maxWidth_;
  float narrowest_;
  bool brokeWord_ = false;
  WidthRange widths_;
};

/// Unicode's rule: from the deepest level up to 1, reverse every stretch that is at least that deep.
std::vector<ShapedGlyph> InVisualOrder(Glyphs line) {
  std::vector<ShapedGlyph> glyphs(line.begin(), line.end());
  if (glyphs.empty()) return glyphs;
  const auto deepest = std::max_element(glyphs.begin(), glyphs.end(),
                                        [](const ShapedGlyph& a, const ShapedGlyph& b) { return a.level < b.level; });
  // For a B C 1 2 D e with levels 0 1 1 2 2 1 0, the pass for 2 gives a B C 2 1 D e and the pass
  // for 1 gives a D 1 2 C B e, so the number reads forwards again.
  for (std::int8_t level = deepest->level; level > 0; --level) {
    const auto deepEnough = [&](const ShapedGlyph& glyph) { return glyph.level >= level; };
    for (auto end = glyphs.begin(); end != glyphs.end();) {
      const auto begin = std::find_if(end, glyphs.end(), deepEnough);
      end = std::find_if_not(begin, glyphs.end(), deepEnough);
      std::reverse(begin, end);
    }
  }
  return glyphs;
}

float Indent(const Line& line, float blockWidth, TextAlign align) {
  const float spare = blockWidth - line.width;
  if (align == TextAlign::Center) return spare / 2;
  // Start in right-to-left text and End in left-to-right text both mean the right edge: in a block
  // of 100, a line of 60 then moves by 40.
  return (align == TextAlign::End) != line.rightToLeft ? spare : 0;
}

Rect Union(const Rect& a, const Rect& b) {
  // An empty rectangle must not count, or the ink of a space would stretch the result to where the
  // space stands.
  if (a.size.x <= 0 || a.size.y <= 0) return b;
  if (b.size.x <= 0 || b.size.y <= 0) return a;
  const Vec2 low{std::min(a.origin.x, b.origin.x), std::min(a.origin.y, b.origin.y)};
  const Vec2 high{std::max(a.End().x, b.End().x), std::max(a.End().y, b.End().y)};
  return {low, high - low};
}

void Place(const Line& line, Vec2 pen, TextBlock& block) {
  for (const ShapedGlyph& glyph : InVisualOrder(line.glyphs)) {
    const Vec2 position = pen + glyph.offset * block.fontSize;
    block.glyphs.push_back({static_cast<int>(glyph.face), glyph.index, position});
    block.ink = Union(block.ink, {position + glyph.ink.origin * block.fontSize, glyph.ink.size * block.fontSize});
    pen.x += glyph.advance * block.fontSize;
  }
}

}  // namespace

WrappedText Wrap(const ShapedText& text, const TextFormat& format) {
  LineBreaker breaker(text, format);
  std::vector<Line> lines;
  for (const ShapedParagraph& paragraph : text.paragraphs) {
    Glyphs rest = paragraph.glyphs;
    // The body runs at least once, so an empty paragraph still makes a line. `begin` has to be
    // read before `Take` shortens `rest`.
    do {
      const std::uint32_t begin = rest.empty() ? paragraph.begin : rest.front().source;
      lines.push_back(breaker.Take(rest));
      lines.back().rightToLeft = paragraph.rightToLeft;
      lines.back().begin = begin;
    } while (!rest.empty());
  }

  // There is at least one paragraph and so at least one line, which the dereference relies on. The
  // block is as wide as its longest line, not as `maxWidth`.
  const float width = std::max_element(lines.begin(), lines.end(), [](const Line& a, const Line& b) {
                        return a.width < b.width;
                      })->width;
  const float lineHeight = text.line.height * format.size;
  TextBlock block{.fontSize = format.size,
                  .size = {width, lineHeight * static_cast<float>(lines.size())},
                  .lines = static_cast<int>(lines.size()),
                  .rightToLeft = text.paragraphs.front().rightToLeft,
                  .brokeWord = breaker.brokeWord()};
  float baseline = text.line.baseline * format.size;
  for (const Line& line : lines) {
    block.lineBegins.push_back(line.begin);
    Place(line, {Indent(line, width, format.align), baseline}, block);
    baseline += lineHeight;
  }
  return {std::move(block), breaker.widths()};
}

}  // namespace dustwell
