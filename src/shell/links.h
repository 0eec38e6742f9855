#pragma once

#include <string>

namespace dustwell {

/// Where the game's link buttons lead. Any of them may be empty.
struct Links {
  std::string social;
  std::string website;
  std::string moreGames;
  std::string storyVideo;
  std::string storePage;
};

}  // namespace dustwell
