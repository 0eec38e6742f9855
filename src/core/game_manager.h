#pragma once

#include <array>
#include <memory>
#include <span>
#include <string_view>

#include "core/attack_spawner.h"
#include "core/building_types.h"
#include "core/colony_display.h"
#include "core/colony_references.h"
#include "core/colony_state.h"
#include "core/messages.h"
#include "core/player_data.h"
#include "core/scene_setup.h"
#include "core/second_triggers.h"
#include "core/sounds.h"
#include "platform/scene/object.h"
#include "platform/storage/background_writer.h"

namespace dustwell {

inline constexpr Vec2 kWaterGeneratorPosition{-0.019f, 0.975f};
/// Where the colonists who join from afar come onto the map.
inline constexpr Vec2 kNewcomersPoint{-13, 18};

/// The heart of the colony scene: it holds the colony's state, runs its clock and daily work, and saves and loads it.
/// The scene fills in the starting state and the references, and calls `Awake` last.
class GameManager final : public Component {
 public:
  /// That of the running colony scene, from its `Awake` on; null in other scenes.
  static GameManager* instance;

  ColonyState state;

  ColonyHud hud;
  ColonyPanels panels;
  ColonyWorld world;
  ColonyTemplates templates;
  ColonyDisplay* display = nullptr;           ///< Must be set before `Awake`.
  SceneSetup* setup = nullptr;                ///< Must be set before `Awake`.
  SoundEffects* soundEffects = nullptr;       ///< Without it the colony is silent.
  AttackSpawner* obiectCodAtacuri = nullptr;  ///< Without it attacks bring no enemies.

  ~GameManager() override;

  Template& BuildingTemplate(BuildingType type) { return buildingTemplates_[IndexOf(type)]; }
  Template& SiteTemplate(BuildingType type) { return siteTemplates_[IndexOf(type)]; }

  /// The creation step: loads the saved colony or starts a new one, and puts it on the map.
  void Awake();
  void Start() override;
  void Update(float dt) override;
  /// Brings the head-up display up to date with whatever the frame has paid, earned, hired or withdrawn.
  void LateUpdate(float dt) override;
  /// Shows the note that nobody is free to build while a building is placed and everyone has one of the jobs on offer.
  /// The frame does it too; a placement that begins asks at once, so as to start clear of the note.
  void ShowBuildersNote(float jobs);

  // Rules that all subsystems share.

  /// Leaves a message for the next bookkeeping tick, in place of any that is already waiting.
  void Post(Message message);
  void Play(Sound sound) const;
  void AddColonists(int count, Vec2 where);
  /// Gives missing objects to colonists or dogs who are already counted.
  void ScatterNearCenter(const Template& source, int count);
  /// Takes colonists off the map and the count, as far as there are any. Returns how many went.
  int RemoveColonists(int count);
  /// The same, and each leaves a body to bury.
  int KillColonists(int count);
  /// For a tap on the map: takes the menu lock, in that name if any, unless it is taken, a building is being placed, or
  /// the tap was on the interface.
  [[nodiscard]] bool TryOpenMenu(std::string_view name = {});
  /// Creates a finished building's object. It writes no slot; `slot` is ignored for types whose names have no number.
  Object& CreateBuilding(BuildingType type, int slot, Vec2 position);
  /// Creates a construction site's object, named after its unfinished-building slot. It writes no slot either.
  Object& CreateSite(BuildingType type, int unfinishedSlot, Vec2 position);

  /// Writes the save file, off the frame's thread. On failure the old file stays, the player is told, and the game
  /// goes on. The last save before the scene ends is written before it is gone.
  void SavePlayer();
  /// Waits for the saves under way, and tells the player how they went; the frame does the same as they end.
  void FinishSaving();
  /// Applies a save and creates its buildings.
  void LoadPlayer(const PlayerData& data);

  // Buttons.

  void VitezaX5();                  ///< Speed 5, for 1 energy a day; with no energy, the energy panel.
  void VitezaNormala();             ///< Speed 1.
  void TutorialInceputulJocului();  ///< Ends the start tutorial.
  void InchidePanelM3case();        ///< Closes the three-houses help.
  void DeschideMeniu();             ///< Takes the menu lock, whoever holds it.
  void InchideMeniu();              ///< Releases the menu lock.
  void GoToMenu();                  ///< Leaves for the main menu, without saving.

  // Work that the clock calls for.

  void CalculeInFiecareDimineata();  ///< The morning step.
  void CalculeResurse();             ///< Refills exhausted deposits.
  void UzuraCladiri();               ///< A night's wear on the buildings.
  void RefreshNrAngajatiLocMunca();  ///< Job reset: nobody is present at work, and no bed is free.
  void RefreshLocatariCase();        ///< Bed reset: every house offers all its beds.
  void CatiOameniLucreaza();         ///< Counts the jobs.
  void Atacuri();                    ///< Starts an attack or a sandstorm.
  void AparOameniInTreacat();        ///< Passers-by set up camp.
  void MesajeRandom();               ///< Posts the next story question, unless it is still waiting to be read.
  /// The player has read the question with that code: a story question is never posted again. Until then it is
  /// posted anew in the next quarter after a load, which forgets the bubbles.
  void QuestionRead(float code);
  void MisiunePeHartaMare();  ///< Moves the expedition on by a day.
  void DrawTemperature();     ///< Today's, from the month's range.

  /// The work hung on seconds of the day, in the order in which the clock tries it.
  static std::span<const SecondTrigger> SecondTriggers();

 private:
  // start_up.cpp
  void LoadOrFoundColony();
  /// Moves `point` to one of the candidates, if there are any.
  void DrawPoint(Vec2& point, const std::vector<Vec2>& candidates);

  // day_clock.cpp
  void RunSecondTriggers();
  /// After a load: the daily guards that the day's triggers so far left set, from the saved clock.
  void MarkPassedTriggersDone();
  void RunMiddayWork();
  void RunDailyResets();
  /// After a load: a temperature of the month, and the shimmer as the day's triggers so far left it.
  void ResumeTodaysWeather();

  // morning.cpp
  void ShowDateAndWeather();

  // bookkeeping.cpp, mailbox.cpp, housing_check.cpp
  void RunBookkeeping();
  void DeliverMessage();
  void CheckHousing();

  // schedules.cpp
  void DrawSchedules();
  /// The question is on its way to a slot, or its bubble is on the map.
  bool QuestionWaits(float code) const;

  std::array<Template, kBuildingTypeCount> buildingTemplates_;
  std::array<Template, kBuildingTypeCount> siteTemplates_;
  void ReportSaves();
  void ReportFailedSave(const std::error_code& error);

  std::unique_ptr<BackgroundWriter> saves_;
  /// False when the file holds a colony that could not be read, and that saving this one would overwrite.
  bool savesAllowed_ = true;
  /// Whether the colony came from a save, rather than being founded.
  bool loaded_ = false;
};

}  // namespace dustwell
