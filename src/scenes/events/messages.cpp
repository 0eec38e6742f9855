/*
 * Builds one message window and registers the recipe for the bubbles, whose openMesaje all refer
 * to that window. The footer stacks a yes-and-no row and a closing row in one place, each with its
 * own handle.
 */
#include "scenes/events/messages.h"

#include "events/message_window.h"
#include "platform/scene/tap_area.h"
#include "scenes/common/animations.h"
#include "scenes/events/event_card.h"

namespace dustwell {
namespace {

/// Above everything else on the map, as a bubble is drawn.
constexpr int kBubbleTapPriority = 3;
constexpr Vec2 kBubbleScale{1.3f, 1.3f};

codMesaje& AddWindow(ColonyScene& colony) {
  Canvas& canvas = NewCanvas(colony.scene, "panelMesaje", CanvasOrder::Menus);
  auto& window = canvas.object().Add<codMesaje>(colony.manager);
  // Shared by the corner button and the Close button. The answers call RaspunsNu and RaspunsDa
  // instead, and no closing step is added to them here.
  const Action close = Call<&codMesaje::InchideMesaj>(window);

  const Node answers = AnswerRow({TextButton("common.no").Does(Call<&codMesaje::RaspunsNu>(window)),
                                  TextButton("common.yes", Tone::Primary).Does(Call<&codMesaje::RaspunsDa>(window))})
                           .Bind(window.panel_mesaj_cu_raspuns);
  Nodes chips;
  // Taken by reference because ChangeChip writes into the view and binds its handles; a copy would
  // be set up and lost.
  for (ChangeView& change : window.changes) chips.push_back(ChangeChip(change));
  const Node closing =
      ClosingRow(chips, TextButton("common.close", Tone::Primary).Does(close).WayOut()).Bind(window.closingRow);

  ModalUnderStocks(EventCard({.picture = Picture().Bind(window.picture),
                              .title = Title().Bind(window.title),
                              .closeButton = IconButton("close").Does(close),
                              .text = Text().Bind(window.txtMesaj),
                              .footer = Stack({answers, closing})}))
      .Hidden()
      .Bind(window.panelMesaje)
      .BuildIn(canvas);
  return window;
}

}  // namespace

void AddMessages(ColonyScene& colony) {
  GameManager& manager = colony.manager;
  // The capture runs AddWindow once, when the lambda is made, and not for each bubble.
  manager.templates.bulaMesaj.Add([&manager, &window = AddWindow(colony)](Object& bubble) {
    // The object's name must be set before the recipe runs, as the picture is chosen only here. A
    // name that can't be parsed is judged as a default Bubble.
    const bool asks = ParseBubbleName(bubble.name()).value_or(Bubble{}).question != nullptr;
    bubble.scale = kBubbleScale;
    auto& picture =
        bubble.Add<SpriteRenderer>(asks ? "effects/bubble_question" : "effects/bubble_news", DrawLayer::Marker);
    bubble.Add<Pulse>(picture, Pulse::Def{.lift = 0.08f, .swell = 0.04f});
    bubble.Add<TapArea>(Rect::Around({}, {1.7f, 1.7f}), kBubbleTapPriority);
    bubble.Add<openMesaje>(manager, window);
  });
}

}  // namespace dustwell
