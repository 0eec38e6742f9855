#pragma once

#include <span>
#include <string_view>

#include "platform/engine/engine.h"
#include "scenes/values.h"

namespace dustwell {

/// One run of Dustwell: an engine that knows the game's scenes and stands at the main menu. One runs at a time.
class Game {
 public:
  /// Throws `std::runtime_error` when the assets or the fonts are not usable.
  Game(Host& host, const std::filesystem::path& assets, const EngineDef& def);

  Engine& engine() { return engine_; }

  /// The files that the game keeps in its data folder, each written by way of drafts of its own.
  static std::span<const std::string_view> KeptFiles();

 private:
  Values values_;
  Engine engine_;
};

}  // namespace dustwell
