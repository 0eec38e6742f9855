#include "scenes/colony/colony_scene.h"

#include "scenes/agents/inhabitants.h"
#include "scenes/building_menu/building_menu.h"
#include "scenes/colony/buildings.h"
#include "scenes/colony/game_menu.h"
#include "scenes/colony/ground.h"
#include "scenes/colony/help.h"
#include "scenes/colony/hud.h"
#include "scenes/colony/landmarks.h"
#include "scenes/colony/sky.h"
#include "scenes/common/scene_parts.h"
#include "scenes/construction/construction.h"
#include "scenes/energy/energy_panel.h"
#include "scenes/events/air_drops.h"
#include "scenes/events/encounters.h"
#include "scenes/events/messages.h"
#include "scenes/expeditions/expeditions.h"
#include "scenes/facilities/facility_screen.h"
#include "scenes/facilities/research_window.h"
#include "shell/click_sounds.h"
#include "shell/sound_manager.h"

namespace dustwell {
namespace {

/// Keeps a second source as loud as the first, which the volume slider sets.
class SameVolume final : public Component {
 public:
  SameVolume(const AudioSource& leader, AudioSource& follower) : leader_(leader), follower_(follower) {}

  void LateUpdate(float /*dt*/) override { follower_.volume = leader_.volume; }

 private:
  const AudioSource& leader_;
  AudioSource& follower_;
};

void AddSound(ColonyScene& colony) {
  GameManager& manager = colony.manager;
  Object& speaker = colony.scene.Create("SoundManager");
  auto& effects = speaker.Add<AudioSource>();
  auto& ambient = speaker.Add<AudioSource>();
  colony.screen.effects = &effects;
  colony.screen.ambient = &ambient;
  manager.soundEffects = &speaker.Add<SoundManager>(effects);
  speaker.Add<SoundM2>(ambient, manager.state);

  auto& volume = speaker.Add<VolumJoc>(effects, ambient, manager.state);
  colony.screen.volume->onChange = [&volume](float value) { volume.SchimbaVolum(value); };

  // The buttons click on a source of their own, so that a tap never cuts the effect that is playing, and not at all
  // when the tap plays an effect.
  auto& clicks = speaker.Add<AudioSource>();
  speaker.Add<SameVolume>(effects, clicks);
  AddClickSound(colony.scene, Call<&Sunete2::SunetClick>(speaker.Add<Sunete2>(clicks, &effects)));
}

}  // namespace

void BuildColonyScene(Scene& scene, const Values& values) {
  GameManager& manager = scene.Create("GameManager").Add<GameManager>();
  ColonyScreen& screen = manager.object().Add<ColonyScreen>();
  manager.display = &screen;
  manager.setup = &screen;
  ColonyScene colony{scene, values, manager, screen};
  colony.manager.state = values.startingColony;

  // The place.
  AddGround(colony);
  AddSky(colony);
  AddBuildingTemplates(colony);
  AddLandmarks(colony);

  // What is always on screen.
  AddHud(colony);
  AddHelp(colony);
  AddGameMenu(colony);

  // Energy.
  AddEnergyPanel(colony);
  AddExchange(colony);

  // Construction.
  AddConstruction(colony);

  // The inhabitants.
  AddInhabitants(colony);

  // The building menu.
  AddBuildingMenu(colony);

  // The facilities.
  AddResearchWindow(colony);
  AddMarket(colony);
  AddWaterGenerator(colony);
  AddDepositsMenu(colony);
  AddGreenhouse(colony);

  // Messages and encounters.
  AddMessages(colony);
  AddEncounters(colony);
  AddAirDrops(colony);

  // Expeditions.
  AddExpeditions(colony);

  // Last, when every button and template exists.
  AddSound(colony);
  AddNoticeBar(scene, {colony.manager.panels.PincepeTutorial.object()});
  PitchTent(colony);
  colony.manager.Awake();
}

}  // namespace dustwell
