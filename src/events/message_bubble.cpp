/*
 * Turns a tapped bubble into an open message, parsing the object's name back into the slot and
 * question it stands for.
 */
#include "events/message_bubble.h"

#include "events/message_window.h"

namespace dustwell {

std::optional<Bubble> ParseBubbleName(std::string_view name) {
  const std::string_view stem = WithoutCloneSuffix(name);
  for (int slot = 1; slot <= kMessageSlots; ++slot) {
    if (stem == NewsBubbleName(slot)) return Bubble{slot};
    for (const Question& question : Questions()) {
      if (stem == QuestionBubbleName(slot, question.code)) return Bubble{slot, &question};
    }
  }
  return std::nullopt;
}

void openMesaje::OnTap() {
  // A refused menu lock leaves the bubble standing for a later tap.
  if (!manager_.TryOpenMenu(object().name())) return;
  panelMesaje_.Open(object().name());
  manager_.Play(Sound::SoundNewTech);
  object().Destroy();
}

}  // namespace dustwell
