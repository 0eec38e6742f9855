#include "platform/sdl/sdl_painter.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/base/log.h"
#include "platform/engine/engine.h"

namespace dustwell {
namespace {

/// How far past the screen the kept ground reaches on each side, in pixels: after a pan of up to that much it is
/// shown moved, and a pan past it draws the strip it uncovers. A view that moves farther in a frame draws the ground
/// straight on.
constexpr float kStillMargin = 96;

/// Where a rectangle of art pixels lands before it is turned.
Rect Place(Rect box, const SpritePose& pose) {
  const Vec2 a = box.origin * pose.scale;
  const Vec2 b = box.End() * pose.scale;
  return {pose.origin + Vec2{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::abs(b.x - a.x), std::abs(b.y - a.y)}};
}

/// Holds the placed picture at any rotation.
Rect Sweep(Rect placed, Vec2 pivot) {
  const float reach = Distance(placed.Center(), pivot) + Length(placed.size) / 2;
  return Rect::Around(pivot, Vec2{reach, reach} * 2);
}

SDL_RendererFlip Mirroring(Vec2 scale) {
  return static_cast<SDL_RendererFlip>((scale.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (scale.y < 0 ? SDL_FLIP_VERTICAL : 0));
}

/// The whole width in pixels at which a picture of that shape fits the frame, or covers it.
float FittedWidth(Vec2 shape, const SDL_Rect& frame, PictureFit fit) {
  const auto width = static_cast<float>(frame.w);
  const float widthAtFullHeight = static_cast<float>(frame.h) * shape.x / shape.y;
  return fit == PictureFit::Contain ? std::min(width, std::round(widthAtFullHeight))
                                    : std::max(width, std::ceil(widthAtFullHeight));
}

SDL_Rect Centered(Vec2 size, const SDL_Rect& frame) {
  const int width = std::max(1, RoundToPixel(size.x));
  const int height = std::max(1, RoundToPixel(size.y));
  return {frame.x + (frame.w - width) / 2, frame.y + (frame.h - height) / 2, width, height};
}

void SetBlend(SDL_Texture* texture, Blend blend, Color tint) {
  // The multiplying modes leave the colour's alpha out of their sums.
  const float strength = blend == Blend::Normal ? 1 : std::min(tint.a, 1.0f);
  Tint(texture, tint * Color{strength, strength, strength, 1});
  if (blend != Blend::Light) {
    SDL_SetTextureBlendMode(texture, blend == Blend::Shade ? SDL_BLENDMODE_MUL : SDL_BLENDMODE_BLEND);
    return;
  }
  const SDL_BlendMode brighten =
      SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_DST_COLOR, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD,
                                 SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
  // The software renderer has no modes of our own making.
  if (SDL_SetTextureBlendMode(texture, brighten) != 0) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_ADD);
}

}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer, const std::filesystem::path& assets)
    : renderer_(renderer),
      art_(renderer, assets / "art"),
      boxes_(renderer, art_.atlas()),
      still_(renderer),
      smoothTriangles_(IsAccelerated(renderer)),
      early_(renderer),
      light_(renderer, early_.onCpu()),
      shimmer_(renderer) {}

bool SdlPainter::SaveScreenshot(Engine& engine, const std::filesystem::path& file) {
  RenderTarget target(renderer_);
  bool saved = false;
  if (target.Begin(engine.viewport())) {
    const bool wasPatient = std::exchange(art_.patient, true);
    const bool wasLate = std::exchange(lateLight, false);
    engine.Draw(*this);
    art_.patient = wasPatient;
    lateLight = wasLate;
    saved = target.SavePng(file);
    target.End();
  }
  if (!saved) LogError("Can't save the screenshot " + file.string() + ": " + SDL_GetError());
  return saved;
}

void SdlPainter::BeginWorld(Color background, float shimmer, float seconds) {
  art_.NextFrame();
  boxes_.NextFrame();
  texts_.NextFrame();

  screen_.size = OutputSize(renderer_);
  SetClip(std::nullopt);
  inWorld_ = true;
  shimmer_.Begin(screen_.size, shimmer, seconds);

  background_ = background;
  const SDL_Color color = ToBytes(background);
  SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer_);
}

bool SdlPainter::BeginStill(std::uint64_t key, Vec2 shift) {
  // The same pictures on a screen of another size are another picture.
  const auto size = static_cast<std::uint64_t>(RoundToPixel(screen_.size.x)) << 32 |
                    static_cast<std::uint32_t>(RoundToPixel(screen_.size.y));
  key ^= size * 0x9e3779b97f4a7c15;
  // Where the ground holds pictures, the camera can't move or zoom without changing its key or its shift.
  light_.BeginFrame(key, shift, lateLight);
  const auto farthest = [](Vec2 move) { return std::max(std::abs(move.x), std::abs(move.y)); };
  const float step = farthest(shift - std::exchange(still_.lastShift, shift));
  const float margin = StillMargin();
  const Rect wanted = StillWindow(shift);
  still_.shift = shift;
  if (still_.kept && key == still_.key) {
    if (still_.window.Encloses({shift * -1, screen_.size})) {
      DrawKept();
      return false;
    }
    // A pan past the picture's edge draws only what the picture gains on the side it moves to. (Where the picture
    // reaches no further than the screen, what is drawn in strips would not look as it does drawn whole.)
    const Vec2 gained = wanted.origin - still_.window.origin;
    if (margin > 0 && farthest(gained) < std::min(wanted.size.x, wanted.size.y) && still_.picture.Begin(wanted.size)) {
      still_.parts.clear();
      const Vec2 moved{std::abs(gained.x), std::abs(gained.y)};
      const Vec2 kept = wanted.size - moved;
      const float left = std::max(wanted.origin.x, still_.window.origin.x);
      if (moved.x > 0) {
        const float x = gained.x > 0 ? still_.window.End().x : wanted.origin.x;
        AddStillParts({{x, wanted.origin.y}, {moved.x, wanted.size.y}});
      }
      if (moved.y > 0) {
        const float y = gained.y > 0 ? still_.window.End().y : wanted.origin.y;
        AddStillParts({{left, y}, {kept.x, moved.y}});
      }
      still_.window = wanted;
      return BeginStillPart(key);
    }
  }
  const bool steady = std::exchange(still_.lastKey, key) == key;
  still_.kept = false;
  // While they change, or while the view moves past the picture's margin in a frame, they are drawn straight on:
  // keeping them would cost a copy more in each frame.
  if (!keepStill || !steady || step > margin || !still_.picture.Begin(wanted.size)) return true;
  still_.window = wanted;
  still_.anchor = wanted.origin;
  still_.parts.clear();
  AddStillParts(wanted);
  return BeginStillPart(key);
}

Rect SdlPainter::StillWindow(Vec2 shift) const {
  const float margin = StillMargin();
  const Vec2 border{margin, margin};
  return {shift * -1 - border, screen_.size + border * 2};
}

void SdlPainter::AddStillParts(Rect area) {
  // The picture wraps around: the point of the world's plane at `anchor` lies in its top left corner.
  const int width = RoundToPixel(still_.window.size.x);
  const int height = RoundToPixel(still_.window.size.y);
  const auto wrap = [](int at, int side) { return ((at % side) + side) % side; };
  const int x = RoundToPixel(area.origin.x);
  const int y = RoundToPixel(area.origin.y);
  const int across = RoundToPixel(area.size.x);
  const int down = RoundToPixel(area.size.y);
  const int left = wrap(x - RoundToPixel(still_.anchor.x), width);
  const int top = wrap(y - RoundToPixel(still_.anchor.y), height);
  // Each run along an axis: where it starts in the picture, how far into `area` and how long.
  const auto runs = [](int start, int length, int side) {
    std::vector<std::array<int, 3>> parts{{start, 0, std::min(length, side - start)}};
    if (length > side - start) parts.push_back({0, side - start, length - (side - start)});
    return parts;
  };
  const auto rows = runs(top, down, height);
  for (const auto& [column, intoX, wide] : runs(left, across, width)) {
    for (const auto& [row, intoY, high] : rows) {
      still_.parts.push_back({{column, row, wide, high}, ToVec2(x + intoX, y + intoY)});
    }
  }
}

bool SdlPainter::BeginStillPart(std::uint64_t key) {
  still_.drawing = true;
  still_.whole = true;
  still_.key = key;
  still_.part = 0;
  return SetUpStillPart();
}

bool SdlPainter::SetUpStillPart() {
  const Still::Part& part = still_.parts[still_.part];
  SDL_RenderSetClipRect(renderer_, &part.texels);
  const SDL_Color color = ToBytes(background_);
  SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, SDL_ALPHA_OPAQUE);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_RenderFillRect(renderer_, &part.texels);
  const Vec2 corner = ToVec2(part.texels.x, part.texels.y);
  offset_ = corner - part.world - still_.shift;
  view_ = {part.world + still_.shift, ToVec2(part.texels.w, part.texels.h)};
  return true;
}

bool SdlPainter::NextStill() {
  if (!still_.drawing || still_.part + 1 >= still_.parts.size()) return false;
  ++still_.part;
  return SetUpStillPart();
}

void SdlPainter::EndStill() {
  if (std::exchange(still_.drawing, false)) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    still_.picture.End();
    offset_ = {};
    view_ = screen_;
    DrawKept();
    still_.kept = still_.whole;
    // A picture still on its way is drawn straight on for a frame before it is tried again.
    if (!still_.whole) still_.lastKey = 0;
  }
  // The ground lies under the rest: a driver that draws on the CPU draws it while the rest is sent.
  early_.Now();
}

float SdlPainter::StillMargin() const { return smoothTriangles_ ? kStillMargin : 0; }

void SdlPainter::DrawKept() {
  SDL_Texture* picture = still_.picture.texture();
  SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(picture, SDL_ScaleModeNearest);
  SDL_SetTextureColorMod(picture, 255, 255, 255);
  SDL_SetTextureAlphaMod(picture, 255);
  const std::size_t drawn = still_.parts.size();
  AddStillParts({still_.shift * -1, screen_.size});
  for (std::size_t i = drawn; i < still_.parts.size(); ++i) {
    const Still::Part& part = still_.parts[i];
    const SDL_Rect onScreen = SnapToPixels({part.world + still_.shift, ToVec2(part.texels.w, part.texels.h)});
    SDL_RenderCopy(renderer_, picture, &part.texels, &onScreen);
  }
  still_.parts.resize(drawn);
}

void SdlPainter::NoteShown(const Raster* raster, int width) {
  if (still_.drawing && (!raster || raster->width != width)) still_.whole = false;
}

void SdlPainter::EndWorld() {
  light_.Apply();
  inWorld_ = false;
  shimmer_.End();
}

bool SdlPainter::MayGather(Blend blend) const { return inWorld_ && blend != Blend::Normal && gatherLight; }

bool SdlPainter::Softens(Blend blend) { return MayGather(blend) && light_.Gather(screen_.size); }

void SdlPainter::DrawSprite(const Sprite& sprite, const SpritePose& pose) {
  Art* art = pose.tint.a > 0 ? art_.Find(sprite) : nullptr;
  if (!art) return;
  const Rect box = art->artwork->box;
  const Rect bounds = Place(box, pose);
  const Rect reach = pose.rotation == 0 ? bounds : Sweep(bounds, pose.origin);
  // Soft light is gathered past the screen's edges too, so that it still covers them after a pan.
  if (!(MayGather(pose.blend) ? reach.Overlaps(LightMap::Reach(screen_.size)) : InView(reach))) return;
  const bool soft = Softens(pose.blend);
  if (!soft) light_.Apply();
  const float scale = std::max(std::abs(pose.scale.x), std::abs(pose.scale.y)) / (soft ? LightMap::kReduction : 1);
  const int width = art->SteppedWidth(scale);
  const Raster* raster = art_.Get(*art, width);
  NoteShown(raster, width);
  if (!raster) return;

  const Rect placed = Place({box.origin, raster->textureSize * (box.size.x / static_cast<float>(raster->width))}, pose);
  SDL_FRect target{placed.origin.x + offset_.x, placed.origin.y + offset_.y, placed.size.x, placed.size.y};
  SDL_FPoint pivot{pose.origin.x + offset_.x - target.x, pose.origin.y + offset_.y - target.y};
  if (soft) {
    target = light_.Place(target, reach);
    pivot = {pivot.x / LightMap::kReduction, pivot.y / LightMap::kReduction};
  }
  if (smoothTriangles_ && !soft && pose.rotation == 0 && pose.blend == Blend::Normal && !raster->parts.empty()) {
    DrawParts(*raster, target, pose);
    return;
  }
  SDL_Texture* texture = raster->picture.texture();
  SetBlend(texture, pose.blend, pose.tint);
  SDL_RenderCopyExF(renderer_, texture, &raster->picture.area(), &target, -pose.rotation, &pivot,
                    Mirroring(pose.scale));
}

void SdlPainter::DrawParts(const Raster& raster, const SDL_FRect& target, const SpritePose& pose) {
  SDL_Texture* texture = raster.picture.texture();
  int pageWidth = 0;
  int pageHeight = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &pageWidth, &pageHeight);
  const SDL_Rect& area = raster.picture.area();
  const Vec2 pixelsPerTexel{target.w / static_cast<float>(area.w), target.h / static_cast<float>(area.h)};
  const bool flipX = pose.scale.x < 0;
  const bool flipY = pose.scale.y < 0;
  // Each corner from whole texels, so that neighbouring parts meet without a gap or an overlap.
  const auto corner = [&](int x, int y) {
    const Vec2 screen{target.x + static_cast<float>(flipX ? area.w - x : x) * pixelsPerTexel.x,
                      target.y + static_cast<float>(flipY ? area.h - y : y) * pixelsPerTexel.y};
    const Vec2 texel{static_cast<float>(area.x + x) / static_cast<float>(pageWidth),
                     static_cast<float>(area.y + y) / static_cast<float>(pageHeight)};
    return SDL_Vertex{{screen.x, screen.y}, ToBytes(pose.tint), {texel.x, texel.y}};
  };
  vertices_.clear();
  indices_.clear();
  for (const PackedArea& part : raster.parts) {
    const int first = static_cast<int>(vertices_.size());
    const int right = part.x + part.width;
    const int bottom = part.y + part.height;
    vertices_.insert(vertices_.end(),
                     {corner(part.x, part.y), corner(right, part.y), corner(part.x, bottom), corner(right, bottom)});
    indices_.insert(indices_.end(), {first, first + 1, first + 2, first + 2, first + 1, first + 3});
  }
  // The tint is in the corners.
  TintOver(texture, kWhite);
  SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                     static_cast<int>(indices_.size()));
}

void SdlPainter::DrawPicture(const Sprite& sprite, Rect area, PictureFit fit, Color tint, Blend blend, bool mirrored) {
  Art* art = tint.a > 0 && InView(area) ? art_.Find(sprite) : nullptr;
  const bool soft = art && Softens(blend);
  if (!soft) light_.Apply();
  if (!art) return;
  // Soft light stretched over the whole screen, as the night's veil is, reaches over the whole map: the map of the
  // frame before still covers the screen after a pan.
  if (soft && fit == PictureFit::Stretch && area.Encloses(screen_)) area = LightMap::Reach(screen_.size);
  const SDL_Rect frame = SnapToPixels(area);
  const Vec2 shape = art->artwork->box.size;
  const float width = FittedWidth(shape, frame, fit);
  const SDL_Rect whole = fit == PictureFit::Stretch ? frame : Centered(shape * (width / shape.x), frame);
  SDL_Rect shown;
  if (!SDL_IntersectRect(&whole, &frame, &shown)) return;
  const int asked = art->ExactWidth(soft ? width / LightMap::kReduction : width);
  const Raster* raster = art_.Get(*art, asked);
  NoteShown(raster, asked);
  if (!raster) return;

  const Vec2 texels = art->artwork->SizeAt(raster->width);
  const Vec2 texelsPerPixel{std::round(texels.x) / static_cast<float>(whole.w),
                            std::round(texels.y) / static_cast<float>(whole.h)};
  // A mirrored picture shows the part of the art that lies as far from its other edge.
  const int left = mirrored ? whole.x + whole.w - shown.x - shown.w : shown.x - whole.x;
  const SDL_Rect& stored = raster->picture.area();
  const SDL_Rect source = SnapToPixels({ToVec2(stored.x, stored.y) + ToVec2(left, shown.y - whole.y) * texelsPerPixel,
                                        ToVec2(shown.w, shown.h) * texelsPerPixel});
  const Rect placed{ToVec2(shown.x, shown.y), ToVec2(shown.w, shown.h)};
  SDL_FRect target{placed.origin.x + offset_.x, placed.origin.y + offset_.y, placed.size.x, placed.size.y};
  if (soft) target = light_.Place(target, placed);
  SDL_Texture* texture = raster->picture.texture();
  SetBlend(texture, blend, tint);
  SDL_RenderCopyExF(renderer_, texture, &source, &target, 0, nullptr, mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void SdlPainter::DrawBox(Rect area, const BoxPaint& paint) {
  light_.Apply();
  if (InView(area)) boxes_.Draw(area, paint);
}

void SdlPainter::DrawText(const TextBlock& text, Vec2 origin, float scale, Color color) {
  light_.Apply();
  if (color.a <= 0 || !InView({origin, text.size * scale})) return;
  const DrawnText& drawn = texts_.Find({text.id, scale}, [&] {
    const TextBitmap bitmap = typesetter_.Rasterize(text, scale);
    const Owned<SDL_Surface> mask = CreateMask(bitmap.width, bitmap.coverage);
    return DrawnText{mask ? art_.atlas().Add(*mask) : AtlasSlot{},
                     {bitmap.offset, ToVec2(bitmap.width, bitmap.height)}};
  });
  SDL_Texture* mask = drawn.mask.texture();
  if (!mask) return;

  const Vec2 corner{std::round(origin.x), std::round(origin.y)};
  const SDL_Rect target = SnapToPixels({corner + drawn.bounds.origin, drawn.bounds.size});
  TintOver(mask, color);
  SDL_RenderCopy(renderer_, mask, &drawn.mask.area(), &target);
}

void SdlPainter::SetClip(std::optional<Rect> area) {
  light_.Apply();
  view_ = area.value_or(screen_);
  const SDL_Rect clip = SnapToPixels(view_);
  if (SDL_RectEmpty(&clip)) view_ = {};  // SDL takes an empty clip for no clip at all.
  SDL_RenderSetClipRect(renderer_, area ? &clip : nullptr);
}

bool SdlPainter::InView(Rect area) const {
  return std::max(area.origin.x, view_.origin.x) < std::min(area.End().x, view_.End().x) &&
         std::max(area.origin.y, view_.origin.y) < std::min(area.End().y, view_.End().y);
}

}  // namespace dustwell
