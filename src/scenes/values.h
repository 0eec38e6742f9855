#pragma once

#include <filesystem>
#include <vector>

#include "core/building_types.h"
#include "core/colony_state.h"
#include "expeditions/routes.h"
#include "shell/ad_settings.h"
#include "shell/camera_control.h"
#include "shell/links.h"

namespace dustwell {

struct AgentValues {
  float walkerRadius = 0;
  float projectileRadius = 0;
  float towerRange = 0;
  float bloodSeconds = 0;
};

struct MapValues {
  CameraLimits camera;
  float startingZoom = 0;
  Vec2 tent;
  Vec2 pumpkin;
  std::vector<Vec2> lamps;
  std::vector<Vec2> exits;
  std::vector<Vec2> campSites;
  float stormSpeed = 0;
  float crateSpeed = 0;
};

/// By `IndexOf` the type; 0 for what needs no building.
using BuildTimes = std::array<float, kBuildingTypeCount>;

/// The designers' values from assets/*.toml. All are read at start-up, so that a bad one stops the game there and
/// not in the middle of play.
struct Values {
  /// Throws `std::runtime_error`, naming the file and the key.
  explicit Values(const std::filesystem::path& assets);

  Links links;
  AdSettings advertising;
  float videoSeconds = 0;
  AgentValues agents;
  ColonyState startingColony;
  BuildTimes buildTimes;
  float demolitionTime = 0;
  MapValues map;
  Routes routes;
  float creditsSeconds = 0;
};

}  // namespace dustwell
