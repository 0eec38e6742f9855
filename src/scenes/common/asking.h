#pragma once

#include "platform/ui/node.h"

// A destructive action that asks once before it is done.

namespace dustwell {

/// The two places of a question: `place` shows its content until the question is asked and the confirming button
/// after; `control` shows the asking button until then and Cancel after, in the very spot where the asking tap
/// landed, so that the second tap of a double tap only keeps what was there.
struct AskingNodes {
  Node place;
  Node control;
};

/// `ask` takes the name `askName` for scripted play and no stake of its own; `confirm` carries the action and its
/// stake. The question is put away when it is answered, and whenever its window goes off screen.
AskingNodes AskFirst(Node content, Node ask, std::string_view askName, Node confirm);

}  // namespace dustwell
