#include "scenes/building_menu/building_menu.h"

#include "building_menu/demolition_site.h"
#include "building_menu/house_upgrades.h"
#include "building_menu/menu_openers.h"
#include "building_menu/repair_marker.h"
#include "core/tags.h"
#include "platform/engine/engine.h"
#include "platform/scene/tap_area.h"
#include "platform/ui/canvases.h"
#include "scenes/building_menu/side_panel.h"
#include "scenes/colony/buildings.h"
#include "scenes/colony/layers.h"
#include "scenes/colony/site_look.h"
#include "scenes/common/animations.h"
#include "scenes/common/theme.h"

namespace dustwell {
namespace {

/// Takes a group of head-up buttons out of sight while the menu is open, as they can't be pressed then.
class FadedUnderMenu final : public Component {
 public:
  FadedUnderMenu(Widget& group, const Canvas& menu) : group_(group), menu_(menu) {}

  void Render() override { group_.style.opacity = menu_.enabled() ? 0 : 1; }

 private:
  Widget& group_;
  const Canvas& menu_;
};

/// A badge over something on the map that tells something about it. It stands out of the thing's own tap area, and a
/// tap on it is a tap on the thing.
Object& AddMarker(Object& thing, std::string_view name, Sprite sprite, Vec2 place) {
  constexpr Vec2 kTapSide{1.3f, 1.3f};  // A little more than the picture, which is about 0.9 across.
  constexpr int kOverBuildings = 1;
  Object& marker = thing.CreateChild(name, place);
  marker.scale = marker.scale * 1.3f;
  marker.Add<Pulse>(marker.Add<SpriteRenderer>(std::move(sprite), DrawLayer::Marker), Pulse::Def{.lift = 0.06f});
  marker.Add<TapArea>(Rect::Around({}, kTapSide), kOverBuildings);
  marker.Add<TapsForParent>();
  return marker;
}

/// A marker over the roof that says that the building needs repair; a tap on it opens the building.
void AddRepairMarker(Object& building) {
  constexpr Vec2 kOverTheRoof{0.45f, 1.15f};
  AddMarker(building, kRepairMarkerName, "buildings/needs_repair", kOverTheRoof).Hide();
}

Template::Part BuildingPart(const BuildingPanel& panel, GameManager& manager, CanvasMeniuCladire& menu) {
  return [&panel, &manager, &menu](Object& building) {
    building.Add<OpenMeniuCladireCanvas>(manager, menu);
    if (panel.repairable()) AddRepairMarker(building);
    if (panel.marksWear) building.Add<UzuraIconita>(manager.state);
  };
}

/// What still stands of the building that a demolition site takes down: its own picture, greyed with dust, that sinks
/// towards the ground as the work goes on, behind the scaffolding and the growing heap of the site's stages.
class Remains final : public Component {
 public:
  /// The ground line that stays put while the rest sinks, below the position in world units.
  static constexpr float kGround = 0.45f;
  static constexpr float kFirstHeight = 0.9f;  ///< Shares of the building's height, at the start and at the end.
  static constexpr float kLastHeight = 0.4f;
  static constexpr Color kDust{0.86f, 0.8f, 0.74f, 1};

  Remains(const SiteProgress& progress, float workTime) : progress_(progress), workTime_(workTime) {}

  void Render() override {
    const float left = std::clamp(progress_.remaining() / workTime_, 0.0f, 1.0f);
    const float height = kLastHeight + (kFirstHeight - kLastHeight) * left;
    object().scale.y = height;
    object().position.y = -kGround * (1 - height);
  }

 private:
  const SiteProgress& progress_;
  float workTime_;
};

Template::Part DemolitionPart(const BuildingPanel& panel, float workTime, ColonyState& state) {
  return [&panel, workTime, &state](Object& site) {
    Object& remains = site.CreateChild("Remains");
    auto& picture = remains.Add<SpriteRenderer>(PictureOf(panel.type));
    picture.color = Remains::kDust;
    picture.front = -0.05f;  // Just behind the stages, which stand before its walls.
    SiteProgress& progress =
        MakeSite(site, {.type = panel.type,
                        .stages = {"buildings/demolition_1", "buildings/demolition_2", "buildings/demolition_3"},
                        .workTime = workTime});
    progress.object().Add<DemolitionSite>(*panel.demolition, progress, state);
    remains.Add<Remains>(progress, workTime);
  };
}

/// Looks like a fresh site and is in the way like one, but draws no builders. Its sign says that the upgrade waits, and
/// a tap on either says why.
Template::Part ReservedPlotPart(const ColonyState& state) {
  return [&state](Object& plot) {
    constexpr float kFlagTop = 0.95f;  // Of the site's picture, so that a tap anywhere on it counts.
    constexpr Vec2 kBesideTheFlag{0.35f, 1.0f};
    MakeStructure(plot, "buildings/site_1", tags::kBuilt, FootprintOf(BuildingType::House2), kFlagTop,
                  layers::kStructure);
    const Object& sign = AddMarker(plot, kUpgradeWaitsSign, "buildings/upgrade_waits", kBesideTheFlag);
    plot.Add<WaitingUpgrade>(state, [&sign](std::string_view why) {
      const Rect place = OnCanvas(sign.scene(), sign.Get<TapArea>()->WorldBounds());
      sign.scene().engine().notices.Answer(why, {.button = place, .window = place});
    });
  };
}

}  // namespace

void AddBuildingMenu(ColonyScene& colony) {
  GameManager& manager = colony.manager;
  Canvas& canvas = NewCanvas(colony.scene, "canvasMeniuCladire", CanvasOrder::Menus);
  colony.screen.menus.push_back(&canvas);

  auto& menu = canvas.object().Add<CanvasMeniuCladire>(manager, canvas);
  menu.widgets.showTowerRanges = colony.showTowerRanges;
  BuildingSidePanel(menu, manager.state).BuildIn(canvas);
  for (Widget* group : {colony.mainButtons, colony.sideButtons, colony.helpCards}) {
    group->object().Add<FadedUnderMenu>(*group, canvas);
  }

  for (const BuildingPanel& panel : BuildingPanels()) {
    manager.BuildingTemplate(panel.type).Add(BuildingPart(panel, manager, menu));
    if (panel.recyclable()) {
      menu.DemolitionTemplate(panel.type).Add(DemolitionPart(panel, colony.values.demolitionTime, manager.state));
    }
  }
  colony.scene.Create("HouseUpgrades").Add<UpgradeCladiri>(manager).reservedPlot.Add(ReservedPlotPart(manager.state));
}

}  // namespace dustwell
