#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/colony_state.h"

namespace dustwell {

/// Far longer than any text that the game saves: a longer one is damage, and would only cost time in every save.
inline constexpr std::size_t kLongestSavedText = 4096;

/// The save record: the part of a colony that outlasts the scene.
class PlayerData {
 public:
  /// A snapshot of the colony. Business that the record has no member for is settled in the snapshot alone: goods on
  /// order are delivered, and an answered expedition event is closed.
  explicit PlayerData(const ColonyState& player);

  /// The record in a save file's bytes; nothing when they are damaged, foreign, or lack a position.
  static std::optional<PlayerData> Decode(std::string_view bytes);
  std::string Encode() const;

  /// A colony can be played from it: its clock, stocks and positions are finite, its head counts believable, and its
  /// texts no longer than the game writes.
  bool Playable() const { return !UnplayableMember(); }
  /// The first member that keeps a colony from being played from it.
  std::optional<std::string_view> UnplayableMember() const;
  /// Copies the members that a load restores over the colony's fields.
  void ApplyTo(ColonyState& colony) const;

 private:
  PlayerData() = default;

  /// Only the saved fields mean anything. Mutable because fields are reached by name through plain pointers.
  mutable ColonyState members_;
};

}  // namespace dustwell
