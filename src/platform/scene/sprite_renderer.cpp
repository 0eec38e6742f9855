#include "platform/scene/sprite_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <span>

#include "platform/scene/scene.h"

namespace dustwell {
namespace {

struct Entry {
  const SpriteRenderer* renderer;
  float depth;  ///< Greater is further back.
};

float DepthOf(const SpriteRenderer& renderer) {
  if (renderer.layer != DrawLayer::Standing) return 0;
  const Object* root = &renderer.object();
  while (root->parent()) root = root->parent();
  return root->position.y - renderer.front;
}

Vec2 Rotated(Vec2 v, float degrees) {
  if (degrees == 0) return v;
  const float radians = degrees * std::numbers::pi_v<float> / 180;
  return {v.x * std::cos(radians) - v.y * std::sin(radians), v.x * std::sin(radians) + v.y * std::cos(radians)};
}

SpritePose PoseOf(const SpriteRenderer& renderer, const Camera& camera) {
  const Object& object = renderer.object();
  Vec2 position = object.position;
  float rotation = object.rotation + renderer.tilt;
  for (const Object* above = object.parent(); above; above = above->parent()) {
    position = above->position + Rotated(position * above->scale, above->rotation);
    rotation += above->rotation;
  }
  const Vec2 mirror{renderer.flipX ? -1.0f : 1.0f, 1};
  return {.origin = camera.WorldToScreen(position + renderer.offset),
          .scale = object.WorldScale() * mirror * (renderer.zoom * camera.PixelsPerUnit() / kArtPixelsPerUnit),
          .rotation = rotation,
          .tint = renderer.color,
          .blend = renderer.blend};
}

/// The ground and what lies flat on it, which change far less often than the frames.
bool IsStill(const Entry& entry) {
  const SpriteRenderer& renderer = *entry.renderer;
  return (renderer.layer == DrawLayer::Ground || renderer.layer == DrawLayer::Decal) &&
         renderer.blend == Blend::Normal && !renderer.coversView;
}

/// Sums up all that the pictures would look like, so that any change, down to a pixel's move, changes it.
class Fingerprint {
 public:
  void Add(std::string_view bytes) {
    for (const char byte : bytes) Mix(static_cast<unsigned char>(byte));
    Mix(0);
  }
  void Add(float number) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &number, sizeof bits);
    for (int shift = 0; shift < 32; shift += 8) Mix((bits >> shift) & 0xff);
  }
  void Add(std::int64_t number) {
    for (int shift = 0; shift < 64; shift += 8) Mix((static_cast<std::uint64_t>(number) >> shift) & 0xff);
  }
  void Add(Vec2 v) {
    Add(v.x);
    Add(v.y);
  }
  std::uint64_t value() const { return value_; }

 private:
  void Mix(std::uint64_t byte) {
    constexpr std::uint64_t kPrime = 0x100000001b3;
    value_ = (value_ ^ byte) * kPrime;
  }

  std::uint64_t value_ = 0xcbf29ce484222325;
};

void Draw(const SpriteRenderer& renderer, const Camera& camera, Painter& painter) {
  if (renderer.coversView) {
    painter.DrawPicture(renderer.sprite, {{}, camera.viewport}, PictureFit::Stretch, renderer.color, renderer.blend,
                        false);
  } else {
    painter.DrawSprite(renderer.sprite, PoseOf(renderer, camera));
  }
}

/// What the still pictures look like, and where they lie on screen by whole pixels.
struct StillView {
  std::uint64_t key;
  Vec2 shift;
};

StillView StillKey(std::span<const Entry> still, const Camera& camera) {
  Fingerprint print;
  print.Add(camera.viewport);
  const Color background = camera.background;
  for (const float channel : {background.r, background.g, background.b, background.a}) print.Add(channel);
  // Each picture by where it would lie with the camera at the world's origin, and the camera's own move by the part
  // of a pixel it comes to, in 256ths (finer than anything a pixel shows): a pan by whole pixels leaves the sum as
  // it was.
  Camera centred = camera;
  centred.position = {};
  const Vec2 moved = camera.WorldToScreen({}) - centred.WorldToScreen({});
  // Sums up the part of a pixel, and gives the whole pixels.
  const auto wholePixels = [&print](float pixels) {
    const std::int64_t fine = std::llround(static_cast<double>(pixels) * 256);
    const auto whole = static_cast<std::int64_t>(std::floor(static_cast<double>(fine) / 256));
    print.Add(fine - whole * 256);
    return static_cast<float>(whole);
  };
  const float shiftX = wholePixels(moved.x);
  const Vec2 shift{shiftX, wholePixels(moved.y)};
  for (const Entry& entry : still) {
    const SpritePose pose = PoseOf(*entry.renderer, centred);
    print.Add(entry.renderer->sprite);
    print.Add(pose.origin);
    print.Add(pose.scale);
    print.Add(pose.rotation);
    for (const float channel : {pose.tint.r, pose.tint.g, pose.tint.b, pose.tint.a}) print.Add(channel);
  }
  return {print.value(), shift};
}

}  // namespace

void DrawWorld(const Scene& scene, Painter& painter, float seconds) {
  std::vector<Entry> entries;
  entries.reserve(scene.sprites().size());
  for (const SpriteRenderer* renderer : scene.sprites()) {
    if (renderer->live() && renderer->color.a > 0 && !renderer->sprite.empty()) {
      entries.push_back({renderer, DepthOf(*renderer)});
    }
  }
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    return a.renderer->layer != b.renderer->layer ? a.renderer->layer < b.renderer->layer : a.depth > b.depth;
  });

  const Camera camera = scene.camera.OnWholePixels();
  painter.BeginWorld(camera.background, camera.effect ? camera.effect->magnitude : 0, seconds);
  const std::span<const Entry> all(entries);
  const auto stillCount = static_cast<std::size_t>(std::find_if_not(all.begin(), all.end(), IsStill) - all.begin());
  const std::span<const Entry> still = all.first(stillCount);
  const StillView view = StillKey(still, camera);
  if (painter.BeginStill(view.key, view.shift)) {
    do {
      for (const Entry& entry : still) Draw(*entry.renderer, camera, painter);
    } while (painter.NextStill());
  }
  painter.EndStill();
  for (const Entry& entry : all.subspan(stillCount)) Draw(*entry.renderer, camera, painter);
  painter.EndWorld();
}

}  // namespace dustwell
