// How a posted message becomes a bubble on the map.

#include "core/game_manager.h"
#include "platform/engine/engine.h"

namespace dustwell {
namespace {

constexpr float kBubbleRange = 4;
/// A question's slot only has to read as taken: the message window knows the question by its bubble's name.
constexpr std::string_view kQuestionText = " ";

/// The text for a code, which uses up its showing for today. Empty when there is nothing to show.
std::string_view TakeText(ColonyState& state, Random& random, float code) {
  if (IsQuestion(code)) return kQuestionText;
  const std::span<const MessageText> texts = TextsOfCode(code);
  if (texts.empty()) return {};

  const MessageText& text = texts.size() == 1 || random.Between(0, 5) > 2 ? texts.front() : texts.back();
  if (text.guard && !FirstTime(state.*text.guard)) return {};
  return text.english;
}

std::optional<int> FirstFreeMessageSlot(const ColonyState& state) {
  for (int slot = 1; slot <= kMessageSlots; ++slot) {
    if (state.textMesaj[slot].empty()) return slot;
  }
  return std::nullopt;
}

}  // namespace

void GameManager::Post(Message message) {
  state.mesajeInJoc = CodeOf(message);
  state.suntMesaje = true;
}

void GameManager::DeliverMessage() {
  const float code = std::exchange(state.mesajeInJoc, 0.0f);
  const std::string_view text = TakeText(state, random(), code);
  const std::optional<int> slot = FirstFreeMessageSlot(state);
  if (text.empty() || !slot) return;

  state.textMesaj[*slot] = text;
  const float x = random().Real(-kBubbleRange, kBubbleRange);
  const float y = random().Real(-kBubbleRange, kBubbleRange);
  scene().Instantiate(templates.bulaMesaj, {x, y},
                      IsQuestion(code) ? QuestionBubbleName(*slot, code) : NewsBubbleName(*slot));
  Play(Sound::SoundNotice);
}

}  // namespace dustwell
