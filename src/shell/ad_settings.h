#pragma once

#include <string>

namespace dustwell {

/// What the advertising service knows the game by.
struct AdSettings {
  std::string gameId;
  std::string gameIdIos;  ///< What an iOS build would use in its place.
  std::string placementId;
};

}  // namespace dustwell
