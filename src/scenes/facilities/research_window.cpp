/*
 * Puts research and laws into one window with two tabs, and adds the HUD button that opens it on
 * research. The two controllers and the tab switcher share the canvas object, and the buttons run
 * several of their methods in a row. The pages bind their widgets into the controllers and the
 * switcher as the window is built, which therefore comes before the marks are connected and the
 * HUD button is added.
 */
#include "scenes/facilities/research_window.h"

#include "scenes/colony/hud.h"
#include "scenes/common/live_nodes.h"
#include "scenes/facilities/laws_page.h"
#include "scenes/facilities/new_item_marks.h"
#include "scenes/facilities/research_page.h"

namespace dustwell {
namespace {

/// Shows one page of the window at a time, and marks its tab.
class ResearchTabs final : public Component {
 public:
  struct Page {
    Widget* tab = nullptr;
    Widget* content = nullptr;
    Widget* aside = nullptr;  ///< Beside the tabs.
  };

  Page research;
  Page laws;

  void ShowResearch() { TurnTo(research); }
  void ShowLaws() { TurnTo(laws); }

 private:
  void TurnTo(const Page& chosen) {
    // Pages are told apart by address, so `chosen` has to be one of the two members: a copy would
    // match neither and hide both. Each page's tab, content and aside change together.
    for (const Page* page : {&research, &laws}) {
      Highlight(*page->tab, page == &chosen);
      page->content->SetActive(page == &chosen);
      page->aside->SetActive(page == &chosen);
    }
  }
};

Node Tab(std::string_view icon, std::string_view key) {
  return Tile({Row({Icon(icon), Heading(key).FontSize(17).OneLine()}).Gap(6).Justify(Align::Center)})
      .Pad(12, 4)
      .MinSize(112, kTapSize);
}

Node HappinessFigure(const ColonyState& state) {
  return Row({Caption("laws.happiness"), Icon("happiness"), LiveNumber(state.Rfericire).FontSize(18)}).Gap(5);
}

}  // namespace

void AddResearchWindow(ColonyScene& colony) {
  GameManager& manager = colony.manager;
  Canvas& canvas = NewCanvas(colony.scene, "ResearchAndLaws", CanvasOrder::Menus);
  auto& research = canvas.object().Add<CercetareAfiseaza>(manager);
  auto& laws = canvas.object().Add<MeniuLegislatie>(manager);
  auto& tabs = canvas.object().Add<ResearchTabs>();

  // Shared by the tab and the HUD button, so both ways in prepare the research window and then
  // turn to its page.
  const auto openingResearch = [&](Node button) {
    return button.Does(Call<&CercetareAfiseaza::DeschideFereastraCercetare>(research))
        .Does(Call<&ResearchTabs::ShowResearch>(tabs));
  };
  // The laws are refreshed before their page is shown.
  const Node lawsTab = Tab("laws", "laws.title")
                           .Does(Call<&MeniuLegislatie::RefreshInfoLegislatie>(laws))
                           .Does(Call<&ResearchTabs::ShowLaws>(tabs));
  // Closing runs both of the research controller's closing steps before the manager is told that
  // the menu is closed.
  const Node close = Dismissing(IconButton("close"))
                         .Does(Call<&CercetareAfiseaza::InchideFereastraCercetare>(research))
                         .Does(Call<&CercetareAfiseaza::InchideFereastraCercetareLegiBTN>(research))
                         .Does(Call<&GameManager::InchideMeniu>(manager))
                         .WayOut();
  const Node header = Row({openingResearch(Tab("research", "research.title")).Bind(tabs.research.tab),
                           Node(lawsTab).Bind(tabs.laws.tab),
                           Caption("research.hint").AlignText(TextAlign::End).Grow().Bind(tabs.research.aside),
                           HappinessFigure(manager.state).Justify(Align::End).Grow().Bind(tabs.laws.aside), close})
                          .Gap(kGap);

  Widget& window = Undimmed(Panel({header, ResearchPage(research, manager).Grow().Bind(tabs.research.content),
                                   LawsPage(laws, research, manager.state).Grow().Bind(tabs.laws.content)})
                                .Pad(10)
                                .MaxWidth(788)
                                .Height(402)
                                .Anchor(kBottom))
                       .Hidden()
                       .BuildIn(canvas);
  // Needs the construction buttons in `colony`, whose widgets it searches and whose colours it
  // points to.
  ConnectNewItemMarks(colony, research);

  // The manager's menu opening is attached first, then the steps for research, and the window
  // itself is shown last.
  openingResearch(HudButton("research", "research.title").Does(Call<&GameManager::DeschideMeniu>(manager)))
      .Does("OpenResearch", [&window] { window.Show(); })
      .BuildIn(*colony.mainButtons);
}

}  // namespace dustwell
