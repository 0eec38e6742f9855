/*
 * Builds one encounter dialog and registers the camp recipe that refers to it. The dialog's two
 * pages are built once, as children of a scrim, and turning a page switches one on and the other
 * off. Buttons first call the dialog's own method and then turn the page. The dialog must exist
 * before the recipe is registered, since each camp's components hold on to it.
 */
#include "scenes/events/encounters.h"

#include "events/camp.h"
#include "events/encounter_dialog.h"
#include "platform/scene/tap_area.h"
#include "scenes/common/animations.h"
#include "scenes/events/event_card.h"
#include "scenes/events/smoke.h"

namespace dustwell {
namespace {

constexpr Vec2 kFirePlace{0.55f, -0.25f};

/// Only the asking page offers contact, and only closing the dialog brings it back: so a camp is met once.
enum class Page { Asking, Result };

// Counts on the asking page being the book's first child and the result page its last. The
// children are looked up at the tap and not when the action is made, because the buttons are
// created while the book is still empty.
Action TurnTo(Page page, Widget& book) {
  return {"", [&book, page] {
            book.children().front()->SetActive(page == Page::Asking);
            book.children().back()->SetActive(page == Page::Result);
          }};
}

// Adds to whatever the button already does: first the dialog closes, then the book turns back. The
// pages outlive an encounter, so a way out without the second step would leave the old result
// showing for the next camp.
Node Closing(Node button, CanvasOameniInTreacat& dialog, Widget& book) {
  return button.Does(Call<&CanvasOameniInTreacat::InchideMeniul>(dialog)).Does(TurnTo(Page::Asking, book));
}

// Leave passes through Closing, so it ends the encounter with no result page. Contact closes
// nothing and only turns the page after BTN_Contacteaza.
Node AskingPage(CanvasOameniInTreacat& dialog, Widget& book) {
  const Node leave = TextButton("encounter.leave").Does(Call<&CanvasOameniInTreacat::BTN_LasaInPace>(dialog));
  const Node contact = TextButton("encounter.contact", Tone::Primary)
                           .Does(Call<&CanvasOameniInTreacat::BTN_Contacteaza>(dialog))
                           .Does(TurnTo(Page::Result, book));
  return EventCard({.picture = Picture("encounters/camp"),
                    .title = Title("encounter.title"),
                    .closeButton = Closing(IconButton("close"), dialog, book),
                    .text = Text("encounter.ask"),
                    .footer = AnswerRow({Closing(leave, dialog, book), contact})});
}

Node ResultPage(CanvasOameniInTreacat& dialog, Widget& book) {
  const Node technology =
      Chip({Icon("research", 26), Column({Caption("encounter.unlocked"),
                                          Heading().FontSize(15).Ink(palette::kGood).Bind(dialog.technologyName)})})
          .Bind(dialog.technologySection);
  const Nodes chips{technology, ChangeChip(dialog.sectiuneResurseDat), ChangeChip(dialog.sectiuneResursePrimit),
                    ChangeChip(dialog.happinessSection)};
  return EventCard(
      {.picture = Picture().Bind(dialog.deznodamantIMG),
       .title = Title("encounter.title"),
       .closeButton = Closing(IconButton("close"), dialog, book),
       .text = Text().Bind(dialog.outcomeText),
       .footer = ClosingRow(chips, Closing(TextButton("common.close", Tone::Primary), dialog, book).WayOut())});
}

CanvasOameniInTreacat& AddDialog(ColonyScene& colony) {
  Canvas& canvas = NewCanvas(colony.scene, "CanvasOameniInTreacat", CanvasOrder::Menus);
  auto& dialog = canvas.object().Add<CanvasOameniInTreacat>(colony.manager, colony.raider, colony.monster);
  // The scrim comes first because the buttons of both pages need it. The asking page must go in
  // before the result, as TurnTo expects.
  Widget& book = Scrim().BuildIn(canvas);
  AskingPage(dialog, book).BuildIn(book);
  ResultPage(dialog, book).Hidden().BuildIn(book);
  colony.screen.menus.push_back(&canvas);
  return dialog;
}

void AddCampfire(Object& camp, const ColonyState& state) {
  // Flame, smoke and glow hang on this child, so their offsets count from the fire and not from
  // the camp.
  Object& fire = camp.CreateChild("Campfire", kFirePlace);
  AddSmoke(fire, {0, 0.3f}, Color::Hex(0x5c5652));
  fire.Add<Pulse>(fire.Add<SpriteRenderer>("effects/campfire", DrawLayer::Light),
                  Pulse::Def{.seconds = 0.5f, .swell = 0.1f});
  SpriteRenderer& light = AddGlow(fire, {0, 0.15f}, 3.6f);
  // Passes the glow with the colour it has by now, so any recolouring belongs above this line.
  camp.Add<OameniInTreacat>(light, light.color, 1.0f, state);
}

}  // namespace

void AddEncounters(ColonyScene& colony) {
  GameManager& manager = colony.manager;
  CanvasOameniInTreacat& dialog = AddDialog(colony);
  manager.obiectCodAtacuri = &dialog;
  manager.templates.OameniInTreacat.Add([&manager, &dialog](Object& camp) {
    camp.Add<SpriteRenderer>("effects/camp");
    camp.Add<TapArea>(Rect::Around({0, 0.2f}, {2.6f, 2.2f}), 1);
    camp.Add<OpenOameniInTreacatMeniu>(manager, dialog);
    AddCampfire(camp, manager.state);
  });
}

}  // namespace dustwell
