/*
 * Turns text into laid-out blocks and remembers the results in two stages. `Set` picks the cache
 * of the weight, which yields the shaped text for whatever size and width, and then looks for a
 * wrapped block that suits the format; only what is missing is shaped or wrapped. Shapes and
 * blocks hold for one language, so a change of language empties both caches and moves `edition`
 * on.
 */
#include "platform/text/typesetter.h"

#include <algorithm>
#include <atomic>

#include "platform/base/string_map.h"
#include "platform/text/raster.h"
#include "platform/text/shaping.h"
#include "platform/text/wrapping.h"

namespace dustwell {
namespace {

constexpr std::size_t kGenerationBytes = 1 << 20;
/// Roughly what a text or a block takes beside its glyphs.
constexpr std::size_t kOverheadBytes = 200;
/// Enough for all the sizes that a label tries as it shrinks to fit.
constexpr std::size_t kBlocksPerText = 48;

struct CachedBlock {
  TextAlign align;
  WidthRange widths;
  std::shared_ptr<const TextBlock> block;

  // Weight and language are not compared, as each cache holds one weight and `SetLanguage` empties
  // both. The width need not be the one that the block was made for: a block wrapped at 100 whose
  // range is 80 to 119 also serves 90.
  bool Serves(const TextFormat& format) const {
    return block->fontSize == format.size && align == format.align && widths.Contains(format.maxWidth);
  }
  std::size_t Bytes() const { return kOverheadBytes + block->glyphs.size() * sizeof(TextBlock::Glyph); }
};

struct CachedText {
  ShapedText shaped;
  std::vector<CachedBlock> blocks;  ///< Oldest first.

  std::size_t Bytes() const {
    std::size_t bytes = kOverheadBytes;
    for (const ShapedParagraph& paragraph : shaped.paragraphs) bytes += paragraph.glyphs.size() * sizeof(ShapedGlyph);
    for (const CachedBlock& block : blocks) bytes += block.Bytes();
    return bytes;
  }
};

/// The texts of one weight. When the recent generation is full it becomes the old one, and a text that is not asked
/// for again before that next happens is forgotten.
struct TextCache {
  StringMap<CachedText> recent;
  StringMap<CachedText> old;
  std::size_t recentBytes = 0;

  template <typename MakeShape>
  CachedText& Find(std::string_view text, MakeShape shape) {
    // This comes before the lookup, so the swap can't pull the entry away from under the reference
    // returned below. It also drops the former `old` and sets `recentBytes` back to 0.
    if (recentBytes > kGenerationBytes) *this = {.old = std::move(recent)};
    if (const auto found = recent.find(text); found != recent.end()) return found->second;

    // A text from the old generation moves over together with its blocks, so it is counted whole
    // and `shape` is not called.
    const auto aged = old.find(text);
    CachedText& cached = aged != old.end() ? recent.insert(old.extract(aged)).position->second
                                           : recent.emplace(text, CachedText{shape()}).first->second;
    recentBytes += cached.Bytes();
    return cached;
  }
};

CachedBlock MakeBlock(const ShapedText& shaped, const TextFormat& format) {
  static std::atomic<std::uint64_t> lastId = 0;
  WrappedText wrapped = Wrap(shaped, format);
  // One counter serves all typesetters, and its first id is 1, which leaves 0 for a block without
  // an id.
  wrapped.block.id = ++lastId;
  return {format.align, wrapped.widths, std::make_shared<const TextBlock>(std::move(wrapped.block))};
}

/// Two of the game's language codes are not the standard ones.
std::string_view LanguageTag(std::string_view code) {
  if (code == "urdu") return "ur";
  if (code == "in") return "id";
  return code;
}

}  // namespace

struct Typesetter::State {
  Fonts fonts;
  std::string language = "en";
  std::uint64_t edition = 0;
  TextCache regular;
  TextCache bold;
};

Typesetter::Typesetter() : state_(std::make_unique<State>()) {}
Typesetter::~Typesetter() = default;

void Typesetter::SetLanguage(std::string_view code) {
  // Tags are compared rather than codes, so "in" after "id" is no change and keeps the caches.
  if (state_->language == LanguageTag(code)) return;
  state_->language = LanguageTag(code);
  ++state_->edition;
  state_->regular = {};
  state_->bold = {};
}

const NumberStyle& Typesetter::Numbers() const { return NumberStyleOf(state_->language); }

std::uint64_t Typesetter::edition() const { return state_->edition; }

bool Typesetter::RightToLeft() const { return state_->language == "ar" || state_->language == "ur"; }

std::shared_ptr<const TextBlock> Typesetter::Set(std::string_view text, const TextFormat& format) {
  TextCache& cache = format.bold ? state_->bold : state_->regular;
  auto& [shaped, blocks] = cache.Find(text, [&] { return Shape(state_->fonts, text, format.bold, state_->language); });
  for (const CachedBlock& cached : blocks) {
    if (cached.Serves(format)) return cached.block;
  }

  // A hit does not reorder the blocks, so the one that goes is the one made first. Callers that
  // still hold it keep it alive through their pointer.
  if (blocks.size() == kBlocksPerText) blocks.erase(blocks.begin());
  blocks.push_back(MakeBlock(shaped, format));
  cache.recentBytes += blocks.back().Bytes();
  return blocks.back().block;
}

TextBitmap Typesetter::Rasterize(const TextBlock& block, float pixelsPerUnit) {
  return RasterizeBlock(state_->fonts, block, pixelsPerUnit);
}

}  // namespace dustwell
