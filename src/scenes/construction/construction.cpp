/*
 * Wires construction into a colony scene: first a template for each kind of site, then the menu
 * rules and the screens that use them. Each step hands its result to the next, so the order of the
 * calls is fixed by what they need.
 */
#include "scenes/construction/construction.h"

#include "construction/construction_site.h"
#include "scenes/colony/hud.h"
#include "scenes/colony/layers.h"
#include "scenes/colony/site_look.h"
#include "scenes/construction/menu_window.h"
#include "scenes/construction/resources_panel.h"

namespace dustwell {
namespace {

/// Greets the player with the first of the opening tasks that is still to do.
class FirstStepsHelp final : public Component {
 public:
  FirstStepsHelp(GameManager& manager, Switchable gatherHelp) : manager_(manager), gatherHelp_(gatherHelp) {}

  void Start() override {
    const ColonyState& state = manager_.state;
    // At most one help shows: this one until MtreiCase is set, then the gathering one until
    // MadunaLemne is set, then neither.
    manager_.panels.p3case.SetActive(!state.MtreiCase);
    gatherHelp_.SetActive(state.MtreiCase && !state.MadunaLemne);
  }

 private:
  GameManager& manager_;
  Switchable gatherHelp_;
};

void AddSiteTemplates(ColonyScene& colony) {
  GameManager& manager = colony.manager;
  colony.scene.contacts.Connect(layers::kSite, layers::kColonist);
  for (const SiteRules& rules : AllSiteRules()) {
    const SiteDef def{.type = rules.type,
                      .stages = {"buildings/site_1", "buildings/site_2", "buildings/site_3"},
                      .workTime = colony.values.buildTimes[IndexOf(rules.type)],
                      .reach = rules.reach};
    Template& source = manager.SiteTemplate(rules.type);
    source.name = rules.name;
    // The callback copies def, a local of this loop, but refers to rules, so what AllSiteRules
    // returns must outlast the templates.
    source.Add([&manager, &rules, def](Object& site) {
      SiteProgress& progress = MakeSite(site, def);
      progress.object().Add<ConstructionSite>(manager, rules, progress);
    });
  }
}

}  // namespace

void AddConstruction(ColonyScene& colony) {
  AddSiteTemplates(colony);

  Object& host = colony.scene.Create("ConstructionMenuRules");
  host.Add<FirstStepsHelp>(colony.manager, colony.gatherHelp);
  auto& menu = host.Add<MeniuPrinAfiseazaBtn>(colony.manager);
  auto& lock = host.Add<OpresteClickAltele>(colony.manager.state);

  // The button is made apart from its panel to break a circle: the panel needs the open actions,
  // those need the placements, and the placement screen needs this button.
  const Switchable resourcesButton = AddResourcesButton(colony, menu, lock);
  const PlacementActions placements =
      AddPlacementScreen(colony, {colony.mainButtons, colony.sideButtons, resourcesButton});
  const std::vector<Action> open = AddMenuWindow(colony, menu, placements);
  AddResourcesPanel(colony, menu, lock, open);
  HudButton("build", "build.title", Tone::Primary)
      .DoesAll(open)
      .Bind(colony.BTNconstructii)
      .BuildIn(*colony.mainButtons);
}

}  // namespace dustwell
