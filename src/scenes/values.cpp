/*
 * Reads the settings files in the assets folder into one `Values` object. Each helper turns one
 * group of keys into a plain struct, and the constructor opens the files and hands them on.
 * Everything is read there, so an exception from any reading means that no `Values` object comes
 * to exist.
 */
#include "scenes/values.h"

#include "core/colony_fields.h"
#include "platform/storage/settings.h"

namespace dustwell {
namespace {

AgentValues ReadAgents(const Settings& file) {
  return {.walkerRadius = file.Positive("walker_radius"),
          .projectileRadius = file.Positive("projectile_radius"),
          .towerRange = file.Positive("tower_range"),
          .bloodSeconds = file.Positive("blood_seconds")};
}

Links ReadLinks(const Settings& file) {
  return {.social = file.Text("links.social"),
          .website = file.Text("links.website"),
          .moreGames = file.Text("links.more_games"),
          .storyVideo = file.Text("links.story_video"),
          .storePage = file.Text("links.store_page")};
}

BuildTimes ReadBuildTimes(const Settings& file) {
  // Starts as all zeros, so the two types skipped below keep a build time of 0.
  BuildTimes times{};
  for (const BuildingInfo& info : BuildingTypes()) {
    if (info.type == BuildingType::Graveyard || info.type == BuildingType::Tent) continue;
    // The key comes from the building's slug: a slug of `farm` would be read from
    // `build_time.farm`. A new building type therefore needs an entry in the file, unless it is
    // skipped above.
    times[IndexOf(info.type)] = file.Positive(std::string("build_time.").append(info.slug));
  }
  return times;
}

AdSettings ReadAdvertising(const Settings& file) {
  return {.gameId = file.Text("advertising.game_id"),
          .gameIdIos = file.Text("advertising.game_id_ios"),
          .placementId = file.Text("advertising.placement")};
}

MapValues ReadMap(const Settings& file) {
  // The limits are always switched on here and are not a setting. The south-west corner gives the
  // lowest camera position and the north-east corner the highest.
  return {.camera = {.zoomMagnitude = file.Positive("camera.pinch"),
                     .bounds = true,
                     .minCameraPos = file.Point("camera.south_west"),
                     .maxCameraPos = file.Point("camera.north_east")},
          .startingZoom = file.Positive("camera.zoom"),
          .tent = file.Point("places.tent"),
          .pumpkin = file.Point("places.pumpkin"),
          .lamps = file.Points("places.lamps"),
          .exits = file.Points("places.exits"),
          .campSites = file.Points("places.camp_sites"),
          .stormSpeed = file.Positive("weather.storm_speed"),
          .crateSpeed = file.Positive("air_drop.fall_speed")};
}

}  // namespace

Values::Values(const std::filesystem::path& assets) {
  const Settings services(assets / "services.toml");
  links = ReadLinks(services);
  advertising = ReadAdvertising(services);
  videoSeconds = services.Positive("advertising.video_seconds");
  agents = ReadAgents(Settings(assets / "agents.toml"));
  startingColony = ReadStartingColony(Settings(assets / "colony.toml"), "start");
  buildTimes = ReadBuildTimes(Settings(assets / "construction.toml"));
  demolitionTime = Settings(assets / "construction.toml").Positive("demolition.time");
  map = ReadMap(Settings(assets / "map.toml"));

  // Kept in a variable because both the routes and the length of the credits come from this file.
  const Settings expeditions(assets / "expeditions.toml");
  routes = ReadRoutes(expeditions);
  creditsSeconds = expeditions.Positive("ending.credits_seconds");
}

}  // namespace dustwell
