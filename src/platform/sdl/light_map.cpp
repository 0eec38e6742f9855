#include "platform/sdl/light_map.h"

#include <algorithm>
#include <cmath>

namespace dustwell {
namespace {

constexpr Uint8 kHalf = 128;  // "Changes nothing" once doubled.

SDL_BlendMode Doubling() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_DST_COLOR, SDL_BLENDFACTOR_SRC_COLOR, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
}

}  // namespace

LightMap::LightMap(SDL_Renderer* renderer, bool onCpu)
    : renderer_(renderer), waits_(onCpu), maps_{Map(renderer), Map(renderer)} {}

void LightMap::BeginFrame(std::uint64_t view, Vec2 shift, bool late) {
  moved_ = shift - shift_;
  const bool near = std::max(std::abs(moved_.x), std::abs(moved_.y)) <= static_cast<float>(kMargin);
  late_ = late && waits_ && heldFirstRun_ && view == view_ && near;
  heldFirstRun_ = false;
  view_ = view;
  shift_ = shift;
  runs_ = 0;
}

Rect LightMap::Reach(Vec2 screen) {
  const Vec2 margin{static_cast<float>(kMargin), static_cast<float>(kMargin)};
  return {margin * -1, screen + margin * 2};
}

bool LightMap::Gather(Vec2 screen) {
  if (gathering_) return true;
  if (!usable_) return false;
  const Vec2 reach = Reach(screen).size;
  const Vec2 size{std::ceil(reach.x / kReduction), std::ceil(reach.y / kReduction)};
  Map& map = maps_[drawing_];
  // The software renderer has neither textures to draw into nor modes of our own making.
  if (!map.target.Begin(size)) {
    usable_ = false;
    return false;
  }
  if (SDL_SetTextureBlendMode(map.target.texture(), Doubling()) != 0) {
    map.target.End();
    usable_ = false;
    return false;
  }
  SDL_SetRenderDrawColor(renderer_, kHalf, kHalf, kHalf, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer_);
  gathering_ = true;
  gathered_ = true;
  map.covered = {};
  return true;
}

SDL_FRect LightMap::Place(const SDL_FRect& target, Rect area) {
  constexpr float kScale = 1.0f / kReduction;
  constexpr auto kMarginPixels = static_cast<float>(kMargin);
  // A pixel more on each side, for the smoothing between the map's pixels.
  const int left = static_cast<int>(std::floor((area.origin.x + kMarginPixels) * kScale)) - 1;
  const int top = static_cast<int>(std::floor((area.origin.y + kMarginPixels) * kScale)) - 1;
  const int right = static_cast<int>(std::ceil((area.End().x + kMarginPixels) * kScale)) + 1;
  const int bottom = static_cast<int>(std::ceil((area.End().y + kMarginPixels) * kScale)) + 1;
  const SDL_Rect placed{left, top, right - left, bottom - top};
  SDL_Rect& covered = maps_[drawing_].covered;
  if (SDL_RectEmpty(&covered)) {
    covered = placed;
  } else {
    SDL_UnionRect(&covered, &placed, &covered);
  }
  return {(target.x + kMarginPixels) * kScale, (target.y + kMarginPixels) * kScale, target.w * kScale,
          target.h * kScale};
}

void LightMap::Apply() {
  if (!gathering_) return;
  gathering_ = false;
  maps_[drawing_].target.End();

  // The first run is kept for the next frame, in the map that the next frame's runs leave alone.
  const bool first = runs_++ == 0;
  const Map& shown = first && late_ ? maps_[1 - drawing_] : maps_[drawing_];
  if (first) {
    heldFirstRun_ = true;
    drawing_ = 1 - drawing_;
  }

  int width = 0;
  int height = 0;
  SDL_QueryTexture(shown.target.texture(), nullptr, nullptr, &width, &height);
  const SDL_Rect whole{0, 0, width, height};
  SDL_Rect source;
  if (!SDL_IntersectRect(&shown.covered, &whole, &source)) return;
  // A map of the frame before lies where the world it lit has moved to.
  const Vec2 moved = first && late_ ? moved_ : Vec2{};
  const SDL_Rect onScreen{source.x * kReduction - kMargin + RoundToPixel(moved.x),
                          source.y * kReduction - kMargin + RoundToPixel(moved.y), source.w * kReduction,
                          source.h * kReduction};
  SDL_RenderCopy(renderer_, shown.target.texture(), &source, &onScreen);
}

}  // namespace dustwell
