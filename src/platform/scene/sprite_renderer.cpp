#include "platform/scene/sprite_renderer.h"

#include <algorithm>
#include <numbers>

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

  const Camera& camera = scene.camera;
  painter.BeginWorld(camera.background, camera.effect ? camera.effect->magnitude : 0, seconds);
  for (const Entry& entry : entries) {
    const SpriteRenderer& renderer = *entry.renderer;
    if (renderer.coversView) {
      painter.DrawPicture(renderer.sprite, {{}, camera.viewport}, PictureFit::Stretch, renderer.color, renderer.blend,
                          false);
    } else {
      painter.DrawSprite(renderer.sprite, PoseOf(renderer, camera));
    }
  }
  painter.EndWorld();
}

}  // namespace dustwell
