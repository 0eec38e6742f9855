#include "scenes/values.h"

#include "core/colony_fields.h"
#include "platform/storage/settings.h"

namespace dustwell {
namespace {

Links ReadLinks(const Settings& file) {
  return {.social = file.Text("links.social"),
          .website = file.Text("links.website"),
          .moreGames = file.Text("links.more_games"),
          .storyVideo = file.Text("links.story_video"),
          .storePage = file.Text("links.store_page")};
}

MapValues ReadMap(const Settings& file) {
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
          .stormSpeed = file.Positive("weather.storm_speed")};
}

}  // namespace

Values::Values(const std::filesystem::path& assets) {
  links = ReadLinks(Settings(assets / "services.toml"));
  startingColony = ReadStartingColony(Settings(assets / "colony.toml"), "start");
  map = ReadMap(Settings(assets / "map.toml"));
}

}  // namespace dustwell
