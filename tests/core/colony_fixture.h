#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "core/game_manager.h"
#include "core/save_system.h"
#include "core/tags.h"
#include "platform/base/log.h"
#include "platform/engine/engine.h"
#include "playtest/temp_folder.h"

namespace dustwell {

/// Keeps what the core last showed, and counts the warnings.
struct RecordingDisplay final : ColonyDisplay {
  ColonyState stocks;  ///< As the last frame showed them.
  Shortages shortages;
  float jobs = -1;
  float clock = -1;
  float airDropWait = -1;
  float year = 0;
  float temperature = 0;
  std::optional<int> month;
  float night = 0;
  float shimmer = 0;

  void ShowStocks(const ColonyState& state) override { stocks = state; }
  void ShowShortages(const Shortages& shown) override { shortages = shown; }
  void ShowJobs(float count) override { jobs = count; }
  void ShowClock(float second) override { clock = second; }
  void ShowAirDropWait(float seconds) override { airDropWait = seconds; }
  void ShowDate(float number, float degrees, std::optional<int> shownMonth) override {
    year = number;
    temperature = degrees;
    if (shownMonth) month = shownMonth;
  }
  void ShowNight(float darkness) override { night = darkness; }
  void ShowShimmer(float magnitude) override { shimmer = magnitude; }
};

/// Counts what the start-up sets up.
struct RecordingSetup final : SceneSetup {
  bool fullVolume = false;
  int menusClosed = 0;

  void SetFullVolume() override { fullVolume = true; }
  void CloseMapMenus() override { ++menusClosed; }
};

/// A colony scene with nothing in it but the core: a display that records, and templates that do nothing.
class CoreTest : public testing::Test, private SoundEffects, private AttackSpawner {
 protected:
  CoreTest() {
    engine.AddScene({"Colony", [this](Scene& scene) { Build(scene); }});
    engine.random.rig = [this](int low, int high) {
      const auto roll = rolls.find({low, high});
      return roll == rolls.end() ? std::nullopt : std::optional(roll->second);
    };
    usualSink_ = SetLogSink([this](LogLevel, std::string_view line) { log.emplace_back(line); });
  }
  ~CoreTest() override { SetLogSink(usualSink_); }

  /// Content, housed and fed, so that nothing happens unless a test asks for it.
  static ColonyState QuietColony() {
    ColonyState state;
    state.versiuneJoc = state.versiuneJocNoua = 1;
    state.inumaraZile = state.inumaraLuni = state.inumaraAni = 1;
    state.nrOameni = 5;
    state.nrOameniCuCasa = 200;
    state.Rfericire = 50;
    state.oreMunca = 8;
    state.TutorialInceputJoc = true;
    return state;
  }

  void Build(Scene& scene) {
    GameManager& manager = scene.Create("GameManager").Add<GameManager>();
    manager.state = starting;
    manager.soundEffects = this;
    manager.obiectCodAtacuri = this;
    manager.templates.om.Add([](Object& colonist) { colonist.SetTag(tags::kColonist); });

    manager.display = &display;
    manager.setup = &setup;

    Object& parts = scene.Create("parts");
    ColonyHud& hud = manager.hud;
    manager.world.puncteRandomOameniInTreacat = {{16, 2}};

    const auto hidden = [&parts] {
      Object& object = parts.CreateChild("hidden");
      object.Hide();
      return Switchable(&object);
    };
    ColonyPanels& panels = manager.panels;
    for (Switchable* item : {&hud.textSalvare, &hud.textConstructori, &hud.BTNvitezaX1, &hud.BTNvitezaX2,
                             &hud.semnulExclamariiMisiuniHartaMare, &panels.PincepeTutorial, &panels.PAtac,
                             &panels.Pcimitir, &panels.canvasMonetizare}) {
      *item = hidden();
    }
    std::ranges::generate(manager.world.imagApa, hidden);
    manager.Awake();
  }

  /// Starts the scene, or starts it again without saving, and runs its first frame.
  void Enter() {
    if (GameManager::instance) game().SetEnabled(false);
    engine.LoadScene(0);
    engine.Step();
    engine.Step();
    if (GameManager::instance) game().FinishSaving();
  }

  void SaveAndReload() {
    game().SavePlayer();
    Enter();
  }

  /// Runs game time in steps of a quarter of a second.
  void Run(float seconds) {
    for (float done = 0; done < seconds; done += 0.25f) {
      engine.timeScale = 0.25f / kStepSeconds;
      engine.Step();
    }
  }

  /// Puts the clock just before that second of the day, and runs all of it.
  void PassSecond(float second) {
    state().inumaraSecunde = second - 1;
    Run(2);
  }

  void PassMorning() { PassSecond(kDaySeconds); }

  /// Brings the bookkeeping tick forward.
  void Tick() {
    state().timpDelay = -1;
    engine.Step();
  }

  /// The key of the next notice for the player, taken from the queue.
  std::optional<std::string> TakeNotice() {
    std::optional<Notice> next = engine.notices.Take();
    if (!next) return std::nullopt;
    return next->textKey;
  }

  static GameManager& game() { return *GameManager::instance; }
  static ColonyState& state() { return game().state; }
  const DataFolder& folder() const { return engine.dataFolder(); }

  int Named(std::string_view name) const { return static_cast<int>(engine.scene().FindAll(name).size()); }
  int Colonists() const { return static_cast<int>(engine.scene().FindAllWithTag(tags::kColonist).size()); }
  int Heard(Sound sound) const { return static_cast<int>(std::ranges::count(sounds, sound)); }

  /// Whether the colony has been saved since the last time this was asked.
  static bool TakeSavedLabel() {
    const bool shown = game().hud.textSalvare.active();
    game().hud.textSalvare.Hide();
    return shown;
  }

  /// The saved fields as the file holds them once the saves under way are done.
  ColonyState OnDisk() const {
    if (GameManager::instance) game().FinishSaving();
    ColonyState saved = QuietColony();
    SaveSystem::LoadPlayer(folder()).value().ApplyTo(saved);
    return saved;
  }

  TempFolder temp;
  Host host;
  RecordingDisplay display;
  RecordingSetup setup;
  Engine engine{host, {.dataFolder = temp.path()}};

  ColonyState starting = QuietColony();
  /// Outcomes of whole-number draws, by their range.
  std::map<std::pair<int, int>, int> rolls;
  std::vector<Sound> sounds;
  std::vector<std::string> log;
  int attacks = 0;

 private:
  void Play(Sound sound) override { sounds.push_back(sound); }
  void AtacaColonia() override { ++attacks; }

  LogSink usualSink_;
};

}  // namespace dustwell
