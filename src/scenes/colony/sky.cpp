/*
 * Sets up the camera with its fog and night veils, and adds to the storm template the parts that
 * make a sandstorm. The veils are children of the camera object, and the screen gets pointers to
 * the night veil and the heat material, which it needs before the first frame.
 */
#include "scenes/colony/sky.h"

#include "shell/camera_control.h"
#include "shell/world_effects.h"

namespace dustwell {
namespace {

SpriteRenderer& AddVeil(Object& parent, std::string_view name, Sprite sprite) {
  auto& veil = parent.CreateChild(name).Add<SpriteRenderer>(std::move(sprite), DrawLayer::Weather);
  veil.coversView = true;
  // Starts fully transparent, so the veil shows nothing until its alpha is raised.
  veil.color.a = 0;
  return veil;
}

/// Clouds in two staggered ranks, as tall as the map and long enough to cover it for most of a pass.
void AddSandClouds(Object& storm) {
  constexpr int kClouds = 9;
  constexpr float kCloudSpacing = 11.5f;
  for (int i = 0; i < kClouds; ++i) {
    // Centred on the storm: nine clouds run from -46 to 46, and neighbours within one rank are 23
    // apart.
    const float along = (static_cast<float>(i) - (kClouds - 1) / 2.0f) * kCloudSpacing;
    Object& cloud = storm.CreateChild("Cloud", {along, i % 2 == 0 ? 9.0f : -9.0f});
    cloud.scale = {2.4f, 4.6f};
    cloud.Add<SpriteRenderer>("effects/sandstorm", DrawLayer::Air).color.a = 0.5f;
  }
}

/// Flying sand over the clouds, so that the wind can be seen.
void AddSandStreaks(Object& storm) {
  constexpr float kSheetSide = 16;
  for (int column = -3; column <= 3; ++column) {
    for (int row = -1; row <= 1; ++row) {
      // Each row is shifted by 0.3 of a sheet, or 4.8 units, so that the sheets' side edges don't
      // line up between rows.
      const Vec2 cell{static_cast<float>(column) + 0.3f * static_cast<float>(row), static_cast<float>(row)};
      storm.CreateChild("Streaks", cell * kSheetSide).Add<SpriteRenderer>("effects/sand_streaks", DrawLayer::Air);
    }
  }
}

}  // namespace

void AddSky(ColonyScene& colony) {
  const MapValues& map = colony.values.map;
  GameManager& manager = colony.manager;

  colony.scene.camera.orthographicSize = map.startingZoom;
  Object& camera = colony.scene.Create("Main Camera");
  camera.Add<ZOOM_CAMERA>(map.camera, AddVeil(camera, "ceataInaltime", "effects/fog"), manager.state);
  colony.screen.shimmer = &camera.Add<CameraEfectCaldura>().EffectMaterial;
  colony.screen.night = &AddVeil(camera, "noapte", "effects/night");
  colony.screen.night->blend = Blend::Shade;

  // This runs after AddSky has returned, so the map values and the manager must outlive the
  // template.
  manager.templates.obiectFurtuna.Add([&map, &manager](Object& storm) {
    storm.Add<FurtunaNisip>(map.stormSpeed, manager.state);
    AddSandClouds(storm);
    AddSandStreaks(storm);
  });
}

}  // namespace dustwell
