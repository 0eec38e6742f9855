#include "scenes/agents/inhabitants.h"

#include "core/tags.h"
#include "platform/scene/sprite_renderer.h"
#include "scenes/colony/layers.h"

namespace dustwell {
namespace {

Template::Part Body(std::string_view tag, ContactLayer layer, const char* picture) {
  return [=](Object& walker) {
    walker.SetTag(tag);
    walker.Add<Collider>(ColliderDef{.layer = layer, .radius = 0.1f});
    walker.Add<SpriteRenderer>(picture);
  };
}

}  // namespace

void AddInhabitants(ColonyScene& colony) {
  colony.manager.templates.om.Add(Body(tags::kColonist, layers::kColonist, "people/colonist_1"));
  colony.manager.templates.caine.Add(Body(tags::kDog, layers::kDog, "people/dog"));
  colony.raider.Add(Body(tags::kEnemy, layers::kEnemy, "people/raider_1"));
  colony.monster.Add(Body(tags::kEnemy, layers::kEnemy, "people/monster_1"));
}

}  // namespace dustwell
