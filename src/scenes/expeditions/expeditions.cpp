/*
 * Puts together the big map, the lookout menu and the ways into them. The map is built first,
 * because its button, the lookout window's button and the lookout post's component all refer to
 * it. Each way in calls DeschideMeniu, switches the map's canvas on and then calls Open; the close
 * button calls InchideMeniu, switches the canvas off and dismisses the homecoming.
 */
#include "scenes/expeditions/expeditions.h"

#include "expeditions/event_window.h"
#include "expeditions/supplies_panel.h"
#include "scenes/colony/hud.h"
#include "scenes/expeditions/screens.h"

namespace dustwell {
namespace {

constexpr float kSheetPadding = 10;
constexpr Color kParchment = Color::Hex(0xd6b074);

/// The chart gets most of what a wider screen adds.
constexpr float kChartShare = 2.85f;
constexpr float kLeastCardWidth = 106;

Node Sheet(Nodes content) { return Panel(std::move(content)).Pad(kSheetPadding); }

Node CloseButton(GameManager& manager, Ico_Oameni& map, Canvas& canvas) {
  return IconButton("close")
      .WayOut()
      .Anchor(kTopRight)
      .Offset(-kSheetPadding, kSheetPadding)
      .Does(Call<&GameManager::InchideMeniu>(manager))
      .Does("CloseBigMap", [&canvas, &map] {
        canvas.SetEnabled(false);
        map.DismissHomeComing();
      });
}

// Fills the layers from back to front: the sheet, the event, the close button, then the supplies
// windows. Moving the close button before the event would let the event cover it.
Ico_Oameni& BuildBigMap(ColonyScene& colony, Canvas& canvas) {
  GameManager& manager = colony.manager;
  // Filled in by Bind while the column is built, so it can be used only after BuildIn. The same
  // goes for the pointer to the upper row.
  Widget* layers = nullptr;
  // The map leaves the stocks in view, since supplies are paid from them.
  Column({Stack().Height(kStocksBarHeight - 4), Stack().Grow().Bind(layers)}).Pad(4).BlocksTaps().BuildIn(canvas);

  Widget* upper = nullptr;
  Widget& sheet = Sheet({Row().AlignItems(Align::Stretch).Gap(kSheetPadding).Grow().Bind(upper)}).BuildIn(*layers);
  Widget& frame = Stack().Grow(kChartShare).Fill(kParchment).Clips().BuildIn(*upper);
  Ico_Oameni& map = BuildChart(frame, manager, colony.values.routes);
  map.canvas = &canvas;
  NoTeamNotice(map).BuildIn(frame);
  PlaceCardOf(map.card).Grow().MinSize(kLeastCardWidth, 0).BuildIn(*upper);

  // An event covers everything but the map's close button, which a finger may use to leave it unanswered. The back
  // key waits for an answer, and then closes the result as its own button does.
  Widget& event = Sheet({}).Named("Panel_EVENIMENTE_MISIUNE").KeepsBackKey().Hidden().BuildIn(*layers);
  // The component must be in place before EventPage, which binds to its fields.
  map.fereastraEveniment = &event.object().Add<Misiuni_evenimente>(manager);
  EventPage(*map.fereastraEveniment).BuildIn(event);
  CloseButton(manager, map, canvas).BuildIn(*layers);

  Widget& supplies = Stack().Named("Panel_trimite").BuildIn(*layers);
  map.suppliesPanel = &supplies.object().Add<PrepTrimite>(manager, map);
  SuppliesWindow(*map.suppliesPanel).BuildIn(supplies);
  ShortSuppliesWindow(map).BuildIn(*layers);

  // Built last because it dereferences map.suppliesPanel, which is set just above. It still lands
  // in the sheet, under the chart and the card.
  OrdersBar(map).BuildIn(sheet);
  return map;
}

/// Adds the button to the head-up display, and returns its picture.
Image& AddMapButton(ColonyScene& colony, const Node& button) {
  ColonyHud& hud = colony.manager.hud;
  // The alert shares the bound holder with the button, so both are shown and hidden together.
  Widget& holder =
      Stack({button, Icon("alert").Anchor(kTopRight).Offset(5, -9).Hidden().Bind(hud.semnulExclamariiMisiuniHartaMare)})
          .Hidden()
          .Bind(hud.butonHartaMare)
          .BuildIn(*colony.mainButtons);
  // Depends on the nesting: the holder's first child is the button, and the button's first child
  // is its picture. If that child is something other than an Image, the cast throws std::bad_cast.
  return dynamic_cast<Image&>(*holder.children().front()->children().front());
}

}  // namespace

Node MapTitle(Label*& label) {
  // The empty box at the end keeps the title clear of the map's close button, which lies over this
  // corner.
  return Row({Title().Grow().Bind(label), Stack().Size(kTapSize)}).Gap(4).Height(kTapSize);
}

void AddExpeditions(ColonyScene& colony) {
  GameManager& manager = colony.manager;
  Canvas& mapCanvas = NewCanvas(colony.scene, "BigMap", CanvasOrder::Menus);
  mapCanvas.SetEnabled(false);
  Ico_Oameni& map = BuildBigMap(colony, mapCanvas);
  const auto openingMap = [&](Node button) {
    return button.Does(Call<&GameManager::DeschideMeniu>(manager)).Does("OpenBigMap", [&mapCanvas, &map] {
      mapCanvas.SetEnabled(true);
      map.Open();
    });
  };

  Canvas& menuCanvas = NewCanvas(colony.scene, "LookoutMenu", CanvasOrder::Menus);
  colony.screen.menus.push_back(&menuCanvas);
  auto& menu = menuCanvas.object().Add<MeniuExplorare>(manager, menuCanvas);
  menu.SetEnabled(false);
  menu.mapButtonPicture = &AddMapButton(colony, openingMap(HudButton("map", "hud.map")));
  // This step is added before openingMap adds its own, so the lookout menu closes before the map
  // opens.
  const Node toMap = TextButton("lookout.open_map", Tone::Primary, "map").Does("", [&menu] { menu.InchideMeniul(); });
  LookoutWindow(menu, manager.state, openingMap(toMap)).BuildIn(menuCanvas);

  manager.BuildingTemplate(BuildingType::LookoutPost).Add([&manager, &menu, &map](Object& post) {
    post.Add<OpenExplorareMeniu>(manager, menu, map);
  });
}

}  // namespace dustwell
