#pragma once

#include "platform/storage/data_folder.h"

namespace dustwell {

/// The language record.
struct LimbaData {
  std::string limba;  ///< The chosen language's code; "" leaves it to the device.
};

/// Reads and writes the language file.
class SaveLimbaSystem {
 public:
  static constexpr std::string_view kFileName = "lqx.plm";

  static bool Exists(const DataFolder& folder) { return folder.Exists(kFileName); }
  [[nodiscard]] static std::error_code SavePlayer(const DataFolder& folder, const LimbaData& record);
  /// Nothing when the file is missing, damaged or holds something else.
  static std::optional<LimbaData> LoadPlayer(const DataFolder& folder);
};

}  // namespace dustwell
