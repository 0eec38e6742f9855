/*
 * Builds the tutorial and the help cards and leaves them in slots of the manager and the colony
 * scene, through which they can be shown later. The tutorial is one scrim whose children are the
 * pages; turning a page hides one child and shows another, so no current page is stored. Cards go
 * into the `helpCards` column that AddHud binds, so AddHud has to run before AddHelp.
 */
#include "scenes/colony/help.h"

#include <fmt/core.h>

#include "scenes/common/theme.h"

namespace dustwell {
namespace {

/// Each has a title, a text and a picture of that name.
constexpr std::string_view kTutorialPages[] = {"arrival", "shelter", "gather", "water", "horizon"};
constexpr std::size_t kPageCount = std::size(kTutorialPages);

// Each page gets its own row with its dot already lit, so turning a page repaints nothing: page 2
// lights the third of five dots.
Node PageDots(std::size_t page) {
  Node dots = Row().Gap(6).Justify(Align::Center).Grow();
  for (std::size_t i = 0; i < kPageCount; ++i) {
    dots.Add(Stack().Size(9).Radius(5).Fill(i == page ? palette::kAccent : palette::kEdge));
  }
  return dots;
}

Node TutorialPage(Widget& book, std::size_t page, GameManager& manager) {
  // Pages are found by their place among the book's children, so child n must be page n: build
  // them in order and add nothing before them. The book is held by reference and has to outlive
  // the buttons.
  const auto turnTo = [&book, page](std::size_t other) {
    return [&book, page, other] {
      book.children()[page]->Hide();
      book.children()[other]->Show();
    };
  };
  const auto ending = [&](Node button) {
    return Dismissing(button.Does(Call<&GameManager::TutorialInceputulJocului>(manager)));
  };

  const std::string_view name = kTutorialPages[page];
  // The back key turns back a page, as this button does, and on the first page does nothing: only the close button
  // and the last page's button end the tutorial, which never comes back.
  Node back = page > 0 ? IconButton("back").Does("PreviousPage", turnTo(page - 1)).WayOut() : Stack().Size(kTapSize);
  // With five pages, page 3 still leads on to page 4, and page 4 gets the button that ends the
  // tutorial.
  Node onward = page + 1 < kPageCount ? TextButton("common.next", Tone::Primary).Does("NextPage", turnTo(page + 1))
                                      : ending(TextButton("tutorial.begin", Tone::Primary));
  // Equal widths on both sides keep the dots centred, even on the first page, where an empty box
  // takes the back button's place.
  Node window = KeyKeepingDialog(600, Title(fmt::format("tutorial.{}.title", name)), ending(IconButton("close")),
                                 {Row({Illustration(fmt::format("help/{}", name)).Size(240, 190),
                                       Text(fmt::format("tutorial.{}.text", name)).Grow()})
                                      .Gap(14)
                                      .MinSize(0, 230),
                                  Row({Row({back}).Width(130), PageDots(page), onward.Width(130)})});
  // Page 0 alone starts visible within the hidden book, so showing the book is enough to open the
  // tutorial at its beginning.
  return page == 0 ? window : window.Hidden();
}

void AddTutorial(ColonyScene& colony) {
  Canvas& canvas = NewCanvas(colony.scene, "Tutorial", CanvasOrder::Dialogs);
  Widget& book = Scrim().Hidden().Bind(colony.manager.panels.PincepeTutorial).BuildIn(canvas);
  for (std::size_t page = 0; page < kPageCount; ++page) TutorialPage(book, page, colony.manager).BuildIn(book);
}

/// A card at the side of the map that a tap puts away.
Switchable AddCard(ColonyScene& colony, std::string_view icon, std::string_view key, const Action& onClose = {}) {
  Node card = Pressable({Icon(icon, 26), Text(key).FontSize(14).Grow(), Icon("close", 14).Tint(palette::kMuted)})
                  .Flows(Flow::Row)
                  .AlignItems(Align::Center)
                  .Gap(7)
                  .Pad(kGap, 6)
                  .Width(270)
                  .MinSize(0, kTapSize)
                  .Fill(palette::kPanel.WithAlpha(0.95f))
                  .Border(palette::kAccent, 1.5f)
                  .Radius(10)
                  .Hidden()
                  .With<Button>([](Button& built) {
                    built.actions.push_back({"CloseHelp", [&built] { built.Hide(); }});
                  });
  if (onClose.run) card.Does(onClose);
  return &card.BuildIn(*colony.helpCards);
}

}  // namespace

void AddHelp(ColonyScene& colony) {
  GameManager& manager = colony.manager;
  ColonyPanels& panels = manager.panels;
  AddTutorial(colony);
  panels.PAtac = AddCard(colony, "weapons", "help.attack");
  panels.p3case = AddCard(colony, "housing", "help.three_houses", Call<&GameManager::InchidePanelM3case>(manager));
  colony.gatherHelp = AddCard(colony, "wood", "help.gather");
  panels.PmutaCladirea = AddCard(colony, "drag", "help.move_building");
  panels.Pcimitir = AddCard(colony, "grave", "help.graveyard");
  // One card serves both panels, so hiding it through either one hides it for the other.
  panels.PoameniInTreacat = panels.misiuneOameniInTreacat = AddCard(colony, "colonists", "help.passers_by");
  manager.hud.textConstructori = AddCard(colony, "jobs", "help.no_builders");
}

}  // namespace dustwell
