#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/colony_state.h"

namespace dustwell {

/// The save record: the part of a colony that outlasts the scene.
class PlayerData {
 public:
  /// A snapshot of the colony. Business that the record has no member for is settled in the snapshot alone: goods on
  /// order are delivered, and an answered expedition event is closed.
  explicit PlayerData(const ColonyState& player);

  /// The record in a save file's bytes; nothing when they are damaged, foreign, or lack a position.
  static std::optional<PlayerData> Decode(std::string_view bytes);
  std::string Encode() const;

  /// A colony can be played from it: its clock, stocks and positions are finite and its head counts believable.
  bool Playable() const;
  /// Copies the members that a load restores over the colony's fields.
  void ApplyTo(ColonyState& colony) const;

 private:
  PlayerData() = default;

  /// Only the saved fields mean anything. Mutable because fields are reached by name through plain pointers.
  mutable ColonyState members_;
};

}  // namespace dustwell
