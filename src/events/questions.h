#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "core/messages.h"
#include "platform/base/random.h"

namespace dustwell {

/// A message that the player answers with yes or no.
struct Question {
  float code;
  std::string_view slug;  ///< Its texts are "question.<slug>.title", "question.<slug>.text" and one for each result.
};

/// In the order of their codes.
std::span<const Question> Questions();

enum class Reply { Yes, No };

/// What an answer does. Amounts are added whatever the stocks hold, so a cost may overdraw one.
struct Consequence {
  std::string_view result;  ///< Ends the key of the text that tells what happened. Without one, the window closes.
  float water = 0;
  float wood = 0;
  float energy = 0;
  float happiness = 0;
  int joining = 0;  ///< Colonists.
  int lost = 0;     ///< Colonists.
  bool leavesBodies = false;
  bool deathCry = false;
  bool ColonyState::*unlocks = nullptr;
  std::optional<Message> followUp;
};

/// Decides what comes of an answer, rolling for it where chance has a say. It changes nothing in the colony.
Consequence DrawConsequence(const Question& question, Reply reply, const ColonyState& state, Random& random);

}  // namespace dustwell
