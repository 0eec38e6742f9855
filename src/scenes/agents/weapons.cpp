/*
 * Fills in the templates for bursts, blood and projectiles, and adds guns and range circles to the
 * defence tower's template. A tower's gun is given the projectile template, and a projectile the
 * burst template. The parts hold references to the colony's values and templates, which must
 * therefore outlive them. The last step gives the colony a function that shows or hides the range
 * circles.
 */
#include "scenes/agents/weapons.h"

#include <numbers>

#include "agents/projectile.h"
#include "agents/tower.h"
#include "core/tags.h"
#include "scenes/agents/figure.h"
#include "scenes/colony/layers.h"
#include "scenes/common/animations.h"
#include "shell/world_effects.h"

namespace dustwell {
namespace {

constexpr float kDrawnCircleRadius = 5;
// Comes to (0, -0.29): below the object's position, since walkers are drawn south of theirs.
constexpr Vec2 kChest = kFootfall + Vec2{0, 0.35f};
constexpr float kProjectileZoom = 1.6f;

/// Points a projectile's picture the way it flies.
class Tracer final : public Component {
 public:
  Tracer(const proiectil& projectile, SpriteRenderer& picture) : projectile_(projectile), picture_(picture) {}

  void Render() override {
    // Worked out anew each frame, so the picture keeps turning as the target moves. A target due
    // north gives (0, 1) and a tilt of 90 degrees.
    const Vec2 way = projectile_.pozitieInamic() - object().position;
    picture_.tilt = std::atan2(way.y, way.x) * 180 / std::numbers::pi_v<float>;
  }

 private:
  const proiectil& projectile_;
  SpriteRenderer& picture_;
};

/// A burst at the height of those who are hit.
Template BurstAtChest(std::string_view name, Sprite sprite, float seconds) {
  Template burst = BurstTemplate(name, std::move(sprite), seconds);
  // Relies on the burst template to have given the object its SpriteRenderer before this part
  // runs.
  burst.Add([](Object& object) { object.Get<SpriteRenderer>()->offset = kChest; });
  return burst;
}

void AddTraces(const AgentValues& values, AgentTemplates& templates) {
  templates.prafLupta = BurstAtChest("prafLupta", "effects/dust", 0.9f);
  templates.prafProiectil = BurstAtChest("prafProiectil", "effects/explosion", 0.5f);
  templates.sange.Add([&values](Object& blood) {
    // The same point that a dead walker's picture slides to, so body and blood meet.
    blood.Add<SpriteRenderer>("effects/blood", DrawLayer::Decal).offset = kFootfall;
    blood.Add<DistrugeObiect>(values.bloodSeconds);
  });
}

void AddProjectile(const GameManager& manager, const AgentValues& values, AgentTemplates& templates) {
  // Captures what the reference parameters refer to, not the parameters themselves, so the part
  // still works after this function returns. The burst template is read only when a shot is made.
  templates.glont.Add([&](Object& shot) {
    shot.SetTag(tags::kProjectile);
    shot.Add<Collider>(ColliderDef{.layer = layers::kProjectile, .radius = values.projectileRadius});
    auto& picture = shot.Add<SpriteRenderer>("effects/projectile", DrawLayer::Light);
    picture.offset = kChest;
    picture.zoom = kProjectileZoom;
    shot.Add<Tracer>(shot.Add<proiectil>(manager, templates.prafProiectil), picture);
  });
}

void ArmTowers(GameManager& manager, const AgentValues& values, const AgentTemplates& templates) {
  manager.BuildingTemplate(BuildingType::DefenseTower).Add([&](Object& tower) {
    // The trigger's radius and the circle's zoom below come from the same value, so the ring shows
    // the true reach.
    tower.Add<Collider>(ColliderDef{.layer = layers::kTowerRange, .radius = values.towerRange, .trigger = true});
    tower.Add<CercDefenseTower>(manager, templates.glont);

    Object& circle = tower.CreateChild(tags::kRangeCircle);
    circle.SetTag(tags::kRangeCircle);
    auto& picture = circle.Add<SpriteRenderer>("effects/range_circle", DrawLayer::Decal);
    // The picture's circle has a radius of 5 at zoom 1, so a range of 10 would need a zoom of 2.
    picture.zoom = values.towerRange / kDrawnCircleRadius;
    // A new tower shows no ring until something gives the circle a colour.
    picture.color = kTransparent;
  });
}

}  // namespace

void AddWeapons(ColonyScene& colony, AgentTemplates& templates) {
  const AgentValues& values = colony.values.agents;
  AddTraces(values, templates);
  AddProjectile(colony.manager, values, templates);
  ArmTowers(colony.manager, values, templates);

  // The building menu reaches the circles through a gun that outlasts every tower. With no trigger, it never fires.
  auto& gun = colony.scene.Find("BuildingsManager")->Add<CercDefenseTower>(colony.manager, templates.glont);
  // Holds the gun by reference, so it may be called only while the gun's object exists.
  colony.showTowerRanges = [&gun](bool shown) { shown ? gun.AfiseazaCercAparare() : gun.AscundeCercAparare(); };
}

}  // namespace dustwell
