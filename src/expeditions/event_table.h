#pragma once

#include <optional>
#include <string_view>

#include "core/building_types.h"

namespace dustwell {

inline constexpr int kAnswerCount = 4;

enum class TeamFate { Lives, Lost, LostInSilence };

/// What an answer does to the team and the colony. Nothing is left to chance.
struct Outcome {
  Cost goods;
  int colonists = 0;
  float happiness = 0;
  std::optional<BuildingType> research;  ///< The building that it unlocks.
  TeamFate team = TeamFate::Lives;
};

struct EventAnswer {
  std::string_view slug;     ///< Names its texts.
  std::string_view picture;  ///< Of its result, in assets/art/expedition.
  Outcome outcome;
};

/// Something that the exploration team meets. `kDestinations` says where, and which places it reveals.
struct ExpeditionEvent {
  std::string_view slug;     ///< Names its texts.
  std::string_view picture;  ///< In assets/art/expedition.
  Numbered<EventAnswer, kAnswerCount> answers;
  std::optional<BuildingType> teaches;  ///< The building that meeting it unlocks, whatever the answer.
};

/// The event of that number, or null.
const ExpeditionEvent* FindExpeditionEvent(float number);

}  // namespace dustwell
