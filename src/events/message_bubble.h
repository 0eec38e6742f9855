#pragma once

#include "core/game_manager.h"
#include "events/questions.h"

namespace dustwell {

class codMesaje;

/// What a message bubble stands for.
struct Bubble {
  int slot = 0;
  const Question* question = nullptr;  ///< Null for news.
};

/// Reads a bubble's full name, such as "Mesaj1(Clone)" or "Mesaj2_cu_raspuns105(Clone)".
std::optional<Bubble> ParseBubbleName(std::string_view name);

/// Sits on a message bubble, and trades it for the message window at a tap.
class openMesaje final : public Component {
 public:
  openMesaje(GameManager& manager, codMesaje& window) : manager_(manager), panelMesaje_(window) {}

  void OnTap() override;

 private:
  GameManager& manager_;
  codMesaje& panelMesaje_;  ///< The message window.
};

}  // namespace dustwell
