#include "scenes/construction/construction.h"

#include "construction/construction_site.h"
#include "scenes/colony/layers.h"
#include "scenes/colony/site_look.h"

namespace dustwell {
namespace {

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
    source.Add([&manager, &rules, def](Object& site) {
      SiteProgress& progress = MakeSite(site, def);
      progress.object().Add<ConstructionSite>(manager, rules, progress);
    });
  }
}

}  // namespace

void AddConstruction(ColonyScene& colony) { AddSiteTemplates(colony); }

}  // namespace dustwell
