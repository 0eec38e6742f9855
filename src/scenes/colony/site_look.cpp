#include "scenes/colony/site_look.h"

#include <numbers>

#include "core/tags.h"
#include "platform/engine/engine.h"
#include "scenes/colony/buildings.h"
#include "scenes/colony/layers.h"

namespace dustwell {
namespace {

/// Half the width of the ground that the stage pictures are drawn for.
constexpr float kDrawnHalfWidth = 0.85f;
/// From the middle of the bar to where its filling starts.
constexpr float kBarHalfWidth = 0.5f;

/// A speck of the work effect, which swells, rises and fades over and over.
class Mote final : public Component {
 public:
  struct Def {
    const char* sprite;
    Vec2 place;
    float seconds;  ///< Per cycle.
    float rise;     ///< World units per cycle.
  };

  Mote(SpriteRenderer& picture, const Def& def) : picture_(picture), def_(def) {}

  void Render() override {
    // The position shifts the phase, so that the specks take turns.
    const float turns = engine().clock() / def_.seconds + object().WorldPosition().x;
    const float age = turns - std::floor(turns);
    picture_.offset.y = def_.rise * age;
    picture_.zoom = 0.6f + 0.7f * age;
    picture_.color.a = std::sin(std::numbers::pi_v<float> * age);
  }

 private:
  SpriteRenderer& picture_;
  Def def_;
};

constexpr Mote::Def kMotes[] = {
    {"effects/dust", {-0.5f, -0.2f}, 1.7f, 0.6f}, {"effects/dust", {0.45f, -0.1f}, 2.1f, 0.7f},
    {"effects/dust", {0, 0.15f}, 1.4f, 0.5f},     {"effects/spark", {-0.3f, 0.3f}, 0.55f, 0.1f},
    {"effects/spark", {0.35f, 0.1f}, 0.8f, 0.1f},
};

SpriteRenderer& AddStagePicture(Object& site, Vec2 footprint) {
  Object& picture = site.CreateChild("Stage");
  picture.scale = picture.scale * (footprint.x / kDrawnHalfWidth);
  return picture.Add<SpriteRenderer>(Sprite{});
}

/// Gives the bar's filling.
Object& AddBar(Object& site, Vec2 footprint) {
  Object& track = site.CreateChild("Bar", {0, -footprint.y - 0.15f});
  track.Add<SpriteRenderer>("effects/bar_track", DrawLayer::Marker);
  Object& filling = track.CreateChild("Filling", {-kBarHalfWidth, 0});
  filling.Add<SpriteRenderer>("effects/bar_filling", DrawLayer::Marker);
  return filling;
}

Object& AddWorkEffect(Object& site) {
  Object& effect = site.CreateChild("WorkEffect");
  for (const Mote::Def& def : kMotes) {
    Object& mote = effect.CreateChild("Mote", def.place);
    mote.Add<Mote>(mote.Add<SpriteRenderer>(def.sprite, DrawLayer::Air), def);
  }
  return effect;
}

}  // namespace

SiteProgress& MakeSite(Object& site, const SiteDef& def) {
  const Vec2 footprint = FootprintOf(def.type);
  site.SetTag(tags::kSite);
  site.Add<Collider>(ColliderDef{.layer = layers::kStructure, .halfSize = footprint, .trigger = true});

  Object& progress = site.CreateChild("Progress");
  progress.Add<Collider>(ColliderDef{.layer = layers::kSite, .radius = def.reach, .trigger = true});
  SpriteRenderer& picture = AddStagePicture(site, footprint);
  const auto showStage = [&picture, stages = def.stages](std::size_t stage) { picture.sprite = stages[stage]; };
  return progress.Add<SiteProgress>(def.workTime,
                                    SiteProgress::Display{showStage, AddBar(site, footprint), AddWorkEffect(site)});
}

}  // namespace dustwell
