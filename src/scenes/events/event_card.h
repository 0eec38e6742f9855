#pragma once

#include "events/change.h"
#include "scenes/common/theme.h"

namespace dustwell {

/// The window in which an event is told.
struct EventCardDef {
  Node picture;  ///< A 16:9 illustration. It takes the room that the text leaves, and is cropped from the top.
  Node title;
  Node closeButton;
  Node text;
  Node footer;
};

Node EventCard(EventCardDef def);

/// The footer of an event that is over: what it changed, and the button that puts it away.
Node ClosingRow(Nodes chips, Node button);
/// The footer of an event that asks: its answers, which leave free the place where the closing button of the result
/// will be, so that a second tap on an answer can't put its result away unread.
Node AnswerRow(Nodes answers);
/// A small plate for that row.
Node Chip(Nodes content);
Node ChangeChip(ChangeView& view);

}  // namespace dustwell
