#pragma once

#include <cstddef>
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
  /// Room for any save, which is under 22 KB: its 530 members with both texts empty take 13,726 bytes, and each of
  /// the two texts adds at most 4 KB (`kLongestSavedText`) and 6 bytes of its own. A larger file is damaged, and is
  /// not read, so that a stray huge one costs neither time nor memory.
  static constexpr std::size_t kLargestFile = std::size_t{32} << 10;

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
