#include "scenes/colony/ground.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/deposits.h"
#include "platform/base/random.h"
#include "scenes/common/theme.h"

namespace dustwell {
namespace {

/// The desert's own seed, so that it draws nothing from the game's chance. Change it for another landscape.
constexpr std::uint64_t kLandscapeSeed = 7;
/// Half the size of the land that the widest window can see.
constexpr Vec2 kExtent{31, 21};
constexpr float kRoadHalfWidth = 1.3f;

/// A stretch of the old road that the sand has not buried. No two are drawn alike.
struct RoadPiece {
  float x;
  Vec2 scale;
  float opacity;
};
constexpr RoadPiece kRoad[] = {{-30, {1.1f, 1}, 0.6f}, {-19.5f, {-0.8f, 0.9f}, 0.8f}, {-9, {0.9f, 1}, 0.55f},
                               {9.5f, {-1, 1}, 0.7f},  {20, {0.75f, 0.9f}, 0.5f},     {30, {-1.15f, 1}, 0.8f}};

/// One kind of thing strewn over the map.
struct Scatter {
  std::string_view name;  ///< Its pictures are ground/<name>_1 and so on.
  int looks;
  int count;
  float spacing;   ///< From others of its layer, from deposits and from the road.
  float clearing;  ///< How far it keeps from the middle of the colony.
  DrawLayer layer;
};

// clang-format off
constexpr Scatter kScatters[] = {
    // name     looks count spacing clearing
    {"dune",    5,    34,   3.1f,   10.0f, DrawLayer::Ground},
    {"cracked", 2,    12,   1.8f,   6.0f,  DrawLayer::Ground},
    {"ripples", 3,    60,   1.2f,   5.0f,  DrawLayer::Ground},
    {"tracks",  2,    7,    1.0f,   5.0f,  DrawLayer::Decal},
    {"pebbles", 3,    70,   1.0f,   3.0f,  DrawLayer::Decal},
    {"mesa",    2,    16,   2.4f,   22.0f, DrawLayer::Standing},
    {"rock",    4,    46,   0.9f,   10.5f, DrawLayer::Standing},
    {"cactus",  3,    44,   0.7f,   9.5f,  DrawLayer::Standing},
    {"shrub",   3,    70,   0.6f,   7.5f,  DrawLayer::Standing},
};
// clang-format on

/// Places things at random, each where it crowds nothing.
class Landscaper {
 public:
  explicit Landscaper(const ColonyScene& colony) : scene_(colony.scene) {
    constexpr float kLandmarkRadius = 1.7f;
    for (const DepositInfo& deposit : kDeposits) taken_.push_back({deposit.walkPoint, kLandmarkRadius});
    for (const Vec2 site : colony.values.map.campSites) taken_.push_back({site, kLandmarkRadius});
    taken_.push_back({colony.values.map.pumpkin, 0.5f});
  }

  SpriteRenderer& Place(std::string_view picture, Vec2 position, DrawLayer layer, Vec2 scale = {1, 1}) {
    Object& thing = scene_.Create("", position);
    thing.scale = scale;
    return thing.Add<SpriteRenderer>(fmt::format("ground/{}", picture), layer);
  }

  void Strew(const Scatter& scatter) {
    constexpr int kTriesEach = 30;
    for (int placed = 0, tries = 0; placed < scatter.count && tries < scatter.count * kTriesEach; ++tries) {
      const Vec2 spot{random_.Real(-kExtent.x, kExtent.x), random_.Real(-kExtent.y, kExtent.y)};
      if (!HasRoom(spot, scatter)) continue;
      taken_.push_back({spot, scatter.spacing, scatter.layer});
      Place(fmt::format("{}_{}", scatter.name, placed++ % scatter.looks + 1), spot, scatter.layer,
            Vec2{1, 1} * random_.Real(0.85f, 1.15f));
    }
  }

 private:
  struct Taken {
    Vec2 center;
    float radius;
    std::optional<DrawLayer> layer;  ///< Without one it keeps every layer away.
  };

  bool HasRoom(Vec2 spot, const Scatter& scatter) const {
    if (Length(spot) < scatter.clearing || std::abs(spot.y) < kRoadHalfWidth + scatter.spacing / 2) return false;
    return std::none_of(taken_.begin(), taken_.end(), [&](const Taken& other) {
      return other.layer.value_or(scatter.layer) == scatter.layer &&
             Distance(spot, other.center) < scatter.spacing + other.radius;
    });
  }

  Scene& scene_;
  Random random_{kLandscapeSeed};
  std::vector<Taken> taken_;
};

}  // namespace

void AddGround(ColonyScene& colony) {
  colony.scene.camera.background = palette::kSand;
  Landscaper land(colony);
  land.Place("clearing", {0, 0.3f}, DrawLayer::Decal, {1.15f, 1.15f});
  for (const RoadPiece& piece : kRoad)
    land.Place("road", {piece.x, 0}, DrawLayer::Decal, piece.scale).color.a = piece.opacity;
  for (const Scatter& scatter : kScatters) land.Strew(scatter);
  land.Place("signpost", {-9.2f, -1.1f}, DrawLayer::Standing);
  land.Place("signpost", {12.5f, 1.1f}, DrawLayer::Standing);
  land.Place("bones", {-7.6f, -5.2f}, DrawLayer::Decal);
  land.Place("bones", {14.5f, -5.5f}, DrawLayer::Decal);
}

}  // namespace dustwell
