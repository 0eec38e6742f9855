/*
 * Builds the templates from which colonists, dogs, raiders and monsters are made, and sets which
 * layers come into contact. Each template part gives a new object its tag and collider, then its
 * rules component, and last the figure that animates its sprite from that component. The parts run
 * long after AddInhabitants has returned, so whatever they refer to must live in the scene or the
 * manager, or be copied into them.
 */
#include "scenes/agents/inhabitants.h"

#include "agents/dog.h"
#include "agents/enemy.h"
#include "core/tags.h"
#include "scenes/agents/figure.h"
#include "scenes/agents/torchlight.h"
#include "scenes/agents/weapons.h"
#include "scenes/colony/layers.h"
#include "scenes/common/animations.h"

namespace dustwell {
namespace {

constexpr std::string_view kColonistLooks[] = {"people/colonist_1", "people/colonist_2", "people/colonist_3",
                                               "people/colonist_4", "people/colonist_5", "people/colonist_6",
                                               "people/colonist_7", "people/colonist_8"};
constexpr std::string_view kRaiderLooks[] = {"people/raider_1", "people/raider_2", "people/raider_3",
                                             "people/raider_4"};
constexpr std::string_view kMonsterLooks[] = {"people/monster_1", "people/monster_2", "people/monster_3"};

constexpr Figure::Def kDogFigure{.size = 1.05f, .stepsPerSecond = 5, .scatter = {0.25f, 0.15f}};
constexpr Figure::Def kRaiderFigure{.size = 1.15f, .stepsPerSecond = 3.4f, .scatter = {0.55f, 0.22f}};
constexpr Figure::Def kMonsterFigure{.size = 1.2f, .stepsPerSecond = 4.4f, .scatter = {0.65f, 0.25f}};
constexpr float kTorchReach = 1.2f;

/// What every kind of walker is made from. It is small, and each template keeps a copy.
struct WalkerKit {
  // Copies of the kit share these two by reference, so both must outlive every template that holds
  // one.
  GameManager& manager;
  const AgentTemplates& templates;
  float radius;

  Fighter::Def GiveBody(Object& walker, std::string_view tag, ContactLayer layer) const {
    walker.SetTag(tag);
    return {manager, templates, walker.Add<Collider>(ColliderDef{.layer = layer, .radius = radius})};
  }
};

// Counts by tag, so GiveBody must have tagged the walker first. Raiders and monsters share one tag
// and are numbered together. The number only picks a place in the scatter; it is no lasting
// identity.
std::size_t NumberOf(const Object& walker) { return walker.scene().FindAllWithTag(walker.tag()).size(); }

Template::Part Colonist(WalkerKit kit, Torchlight& torchlight) {
  // The kit is copied because the parameter is gone when the part runs; the torchlight is a
  // component of the scene, and one serves all colonists.
  return [kit, &torchlight](Object& walker) {
    auto& picture = walker.Add<SpriteRenderer>(Sprite(kColonistLooks[0]));
    Object& torch = walker.CreateChild("faclieOm");
    const ColonistFigure::Torch flame{torch.Add<SpriteRenderer>("people/torch"), AddGlow(torch, {}, kTorchReach)};
    // It starts out hidden, and the colonist is handed it in that state below.
    torch.Hide();
    torchlight.Add(flame.glow);
    const om& colonist = walker.Add<om>(kit.GiveBody(walker, tags::kColonist, layers::kColonist),
                                        Wardrobe{picture, kColonistLooks}, torch);
    walker.Add<ColonistFigure>(colonist, picture, flame, kit.manager.state, NumberOf(walker));
  };
}

Template::Part Dog(WalkerKit kit) {
  return [kit](Object& walker) {
    const Caine& dog = walker.Add<Caine>(kit.GiveBody(walker, tags::kDog, layers::kDog));
    walker.Add<Figure>(dog, walker.Add<SpriteRenderer>("people/dog"), kDogFigure, NumberOf(walker));
  };
}

// `Kind` must be a Fighter that can be built from a body and a wardrobe.
template <typename Kind>
Template::Part Attacker(WalkerKit kit, std::span<const std::string_view> looks, Figure::Def figure) {
  // Copies the span but not the names in it, which is sound because the tables it views are
  // constants that last as long as the program.
  return [=](Object& walker) {
    auto& picture = walker.Add<SpriteRenderer>(Sprite(looks.front()));
    const Kind& enemy = walker.Add<Kind>(kit.GiveBody(walker, tags::kEnemy, layers::kEnemy), Wardrobe{picture, looks});
    walker.Add<Figure>(enemy, picture, figure, NumberOf(walker));
  };
}

}  // namespace

void AddInhabitants(ColonyScene& colony) {
  // Kept as a component on an object of its own, so that the references captured by the parts stay
  // good after this function.
  auto& templates = colony.scene.Create("AgentTemplates").Add<AgentTemplates>();
  AddWeapons(colony, templates);

  const WalkerKit kit{colony.manager, templates, colony.values.agents.walkerRadius};
  // The Torchlight is created here, outside the part, and so once rather than for each colonist.
  colony.manager.templates.om.Add(
      Colonist(kit, colony.scene.Create("Torchlight").Add<Torchlight>(colony.manager.state)));
  colony.manager.templates.caine.Add(Dog(kit));
  templates.raider.Add(Attacker<Inamic>(kit, kRaiderLooks, kRaiderFigure));
  templates.monster.Add(Attacker<InamicMonstru>(kit, kMonsterLooks, kMonsterFigure));
  colony.raider = templates.raider;
  colony.monster = templates.monster;

  Contacts& contacts = colony.scene.contacts;
  // Colonists are paired with workplaces, and enemies with whatever fights them or can be
  // attacked. A tower has two layers in the list, one for itself and one for its range.
  contacts.Connect(layers::kColonist, layers::kWorkplace);
  for (const ContactLayer foe :
       {layers::kColonist, layers::kDog, layers::kTower, layers::kTowerRange, layers::kProjectile}) {
    contacts.Connect(layers::kEnemy, foe);
  }
}

}  // namespace dustwell
