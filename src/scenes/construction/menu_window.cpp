/*
 * Builds the construction window: a row of tabs over a stack of pages, with one card for each
 * building of a category. Tabs and pages are both made in the order of kTabs, which lets one index
 * find either. A card runs its placement actions and dismisses the window, while the list that
 * AddMenuWindow returns refreshes the menu and opens it at the first tab.
 */
#include "scenes/construction/menu_window.h"

#include "scenes/common/theme.h"
#include "scenes/construction/building_card.h"

namespace dustwell {
namespace {

using Menu = MeniuPrinAfiseazaBtn;

// Ties a category to its look, to the menu function that refreshes its page, and to the colony
// member that receives its button.
struct Tab {
  Category category;
  std::string_view icon;
  std::string_view key;
  Action (*refresh)(Menu&);
  Switchable ColonyScene::*button;
};

/// In the order of `Category`.
constexpr Tab kTabs[kCategoryCount] = {
    {Category::People, "housing", "build.people", Call<&Menu::RefreshOameni, Menu>, &ColonyScene::BTNlocuinteOameni},
    {Category::Gathering, "storage", "build.gathering", Call<&Menu::RefreshAdunareResurse, Menu>,
     &ColonyScene::BTNresurseDepozite},
    {Category::Production, "factory", "build.production", Call<&Menu::RefreshProductie, Menu>,
     &ColonyScene::BTNproductie},
    {Category::Defense, "defense", "build.defense", Call<&Menu::RefreshAparare, Menu>, &ColonyScene::BTNaparare},
};

/// Shows one page of the menu at a time, and marks its tab.
class PageTurner final : public Component {
 public:
  Widget* tabs = nullptr;
  Widget* pages = nullptr;

  // Children are matched to kTabs by index: for Production, at index 2, child 2 is marked and
  // shown while 0, 1 and 3 are unmarked and hidden.
  Action TurnTo(Category category) {
    return {"", [this, category] {
              for (std::size_t i = 0; i < kCategoryCount; ++i) {
                const bool chosen = kTabs[i].category == category;
                Highlight(*tabs->children()[i], chosen);
                pages->children()[i]->SetActive(chosen);
              }
            }};
  }
};

constexpr float kCardHeight = 96;

// The refresh is added before the page turn, so the page is brought up to date before it shows.
Node TabButton(const Tab& tab, Menu& menu, PageTurner& turner) {
  return Tile({Icon(tab.icon, 22), Heading(tab.key).FontSize(13).OneLine()})
      .AlignItems(Align::Center)
      .Gap(0)
      .Pad(6, 2)
      .MinSize(84, kTapSize)
      .Does(tab.refresh(menu))
      .Does(turner.TurnTo(tab.category))
      .Bind(menu.PageOf(tab.category).button);
}

/// Takes the place of a card, but can't be chosen.
Node Note(std::string_view icon, Nodes lines) {
  // A Column, not a Tile, so there is nothing to press; padding, height, border width and radius
  // match a card to keep the grid even.
  return Column({CardFace(Row({Icon(icon, 40)}).Justify(Align::Center).Width(kCardPictureWidth), std::move(lines))})
      .Justify(Align::Center)
      .Pad(4)
      .MinSize(0, kCardHeight)
      .Border(palette::kWell, 1.5f)
      .Radius(8);
}

Node Page(Category category, Menu& menu, const ColonyState& state, const PlacementActions& placements) {
  Node page = Grid(2).Gap(6);
  for (const Buildable& item : Buildables()) {
    if (item.category != category) continue;
    // Goes by building type, not by place on the page, and serves both the button array and the
    // placement actions.
    const std::size_t index = IndexOf(item.type);
    Node card = Tile({BuildingSummary(item.type, state)}).MinSize(0, kCardHeight).Bind(menu.buildingButtons[index]);
    page.Add(Dismissing(card.DoesAll(placements[index]).Does(Call<&Menu::InchideFereastraMeniuCladiriBTN>(menu))));
  }
  if (category == Category::Production) {
    page.Add(Note("barn", {Heading("building.barn"), Caption("build.about.barn")}).Bind(menu.barnButton));
  }
  // Each page ends with its own hint, bound so that the menu rules can reach it.
  return page.Add(
      Note("research", {Text("build.research_more").Ink(palette::kMuted)}).Bind(menu.PageOf(category).researchHint));
}

}  // namespace

std::vector<Action> AddMenuWindow(ColonyScene& colony, Menu& menu, const PlacementActions& placements) {
  GameManager& manager = colony.manager;
  Canvas& canvas = NewCanvas(colony.scene, "ConstructionMenu", CanvasOrder::Menus);
  // Its tabs and pages are bound only when the window is built. TurnTo can be called before that,
  // because the action reads them when it runs.
  auto& turner = canvas.object().Add<PageTurner>();

  Node tabs = Row().Gap(5).Bind(turner.tabs);
  Node pages = Stack().Bind(turner.pages);
  for (const Tab& tab : kTabs) {
    tabs.Add(TabButton(tab, menu, turner));
    pages.Add(Page(tab.category, menu, manager.state, placements));
  }
  // Closing this way also calls InchideMeniu on the manager, which a card's tap does not.
  const Node close = Dismissing(IconButton("close")
                                    .Does(Call<&Menu::InchideFereastraMeniuCladiriBTN>(menu))
                                    .Does(Call<&GameManager::InchideMeniu>(manager)));
  const Node header = Row({Title("build.title").OneLine(), tabs}).Gap(12);
  // Anchor(kTop) replaces the centring that Dialog sets.
  Widget& window = ModalUnderStocks(Dialog(700, header, close, {pages}).Anchor(kTop)).Hidden().BuildIn(canvas);

  // Must follow BuildIn, which fills the bound buttons that are copied here.
  colony.buildButtons = menu.buildingButtons;
  colony.BTNhambar = menu.barnButton;
  for (const Tab& tab : kTabs) colony.*tab.button = menu.PageOf(tab.category).button;

  const Tab& first = kTabs[0];
  // Run in this order, the list refreshes and turns to the first page while the window is still
  // hidden, and shows it last.
  return {Call<&Menu::AscudeMeniuriResurseLaMeniuCladiri>(menu),
          Call<&GameManager::DeschideMeniu>(manager),
          Call<&Menu::DaRefreshMeniuPrincipal>(menu),
          first.refresh(menu),
          turner.TurnTo(first.category),
          {"OpenConstructionMenu", [&window] { window.Show(); }}};
}

}  // namespace dustwell
