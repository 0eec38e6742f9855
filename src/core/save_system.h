#pragma once

#include <optional>
#include <string_view>
#include <system_error>

#include "core/player_data.h"

namespace dustwell {

class DataFolder;

/// What the save file holds, as far as it can be read. "Can't be read" and "the bytes are bad" are told apart: only
/// the second makes a colony damaged.
struct SaveFile {
  enum class State {
    Missing,
    Unreadable,  ///< The device would not give the bytes, even when asked again.
    Damaged,     ///< The bytes give no playable colony.
    Playable,
  };
  State state = State::Missing;
  std::optional<PlayerData> data;  ///< When playable.
  std::error_code error;           ///< Why it is unreadable.
};

/// The colony's save file.
class SaveSystem {
 public:
  static constexpr std::string_view kFileName = "qx.plm";

  SaveSystem() = delete;

  static bool Exists(const DataFolder& folder);
  /// After a failure the old file is still whole.
  [[nodiscard]] static std::error_code SavePlayer(const DataFolder& folder, const ColonyState& player);
  /// Nothing when the file is missing, which is logged, or holds no save record.
  static std::optional<PlayerData> LoadPlayer(const DataFolder& folder);
  static SaveFile Open(const DataFolder& folder);
  /// A damaged file is set aside instead. One that can't be read is deleted all the same, as the player asked.
  [[nodiscard]] static std::error_code Delete(const DataFolder& folder);
  /// Keeps a file that can't be loaded, under a new name beginning "qx.plm.damaged".
  [[nodiscard]] static std::error_code SetAsideAsDamaged(const DataFolder& folder);
};

}  // namespace dustwell
