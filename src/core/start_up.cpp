// How the colony scene comes to life: the creation step and the first frame.

#include "core/day_times.h"
#include "core/game_manager.h"
#include "core/save_system.h"
#include "platform/base/log.h"
#include "platform/engine/engine.h"

namespace dustwell {
namespace {

constexpr float kStartingEnergy = 50;
constexpr float kScatterRange = 3;
constexpr float kLoadedNightAlpha = 0.7f;

void ClearTallies(ColonyState& state) {
  state.lemnOprit = state.cheresteaOprit = state.fierOprit = state.unelteOprit = 0;
  state.nisipOprit = state.armeOprit = state.mancareOprit = state.fericireOprit = 0;
}

void ShowNightIfFallen(GameManager& game) {
  // A clock still within twilight leaves noapteAlfa untouched.
  if (game.state.inumaraSecunde <= kNightfallSecond + kTwilightSeconds) return;
  game.state.noapteAlfa = kLoadedNightAlpha;
  game.display->ShowNight(kLoadedNightAlpha);
}

void HideTakenRewards(const ColonyState& state, const ColonyPanels& panels) {
  if (state.aDatRateUs) panels.ascundeButonRateUs.Hide();
  if (state.aDatSharePoza) {
    panels.ascundeBaniButonShare.Hide();
    panels.ascundeImagineButonShare.Hide();
    panels.arataInfoButonShare.Show();
  }
}

void ShowWaterGenerator(GameManager& game) {
  // A level outside 1 to kTopGeneratorLevel gives nothing, so a generator that isn't built draws
  // neither the ground nor its additions.
  const std::optional<int> level = WholeBetween(game.state.nivelCladireApa, 1, kTopGeneratorLevel);
  if (!level) return;
  game.scene().Instantiate(game.templates.iarbaGeneratr, kWaterGeneratorPosition);
  game.world.ShowGeneratorAdditions(*level);
}

}  // namespace

void GameManager::Awake() {
  instance = this;
  // Comes before the scattering, because the head counts below are read from the loaded or newly
  // founded state.
  LoadOrFoundColony();

  setup->SetFullVolume();

  ScatterNearCenter(templates.om, HeadCount(state.nrOameni));
  ScatterNearCenter(templates.caine, HeadCount(state.nrCaini));
  display->ShowShimmer(0);
  DrawPoint(state.punctIesitHarta, world.randomPuncteIesitHarta);
}

void GameManager::Start() {
  ClearTallies(state);
  ShowNightIfFallen(*this);
  HideTakenRewards(state, panels);
  setup->CloseMapMenus();
  engine().timeScale = kNormalSpeed;
  DrawSchedules();

  panels.PincepeTutorial.SetActive(!state.TutorialInceputJoc);
  // The tutorial counts as an open menu from the first frame until something clears this flag.
  if (!state.TutorialInceputJoc) state.esteDeschisMeniu = true;

  if (state.suntExploratoriLookoutPost) hud.butonHartaMare.Show();
  ShowWaterGenerator(*this);
  RefreshNrAngajatiLocMunca();
  RefreshLocatariCase();
  display->ShowAirDropWait(state.timpDrop);
  // The save holds no weather. Drawn last, so that every draw before it falls as in a game that was never saved.
  if (loaded_) ResumeTodaysWeather();
  ShowDateAndWeather();
}

// Leaves the state either loaded or newly founded. Only a missing or damaged save reaches the
// founding at the end; the playable and unreadable cases return before it, so neither is given the
// starting energy. Returning ends this method alone, and Awake goes on with its later steps.
void GameManager::LoadOrFoundColony() {
  const DataFolder& folder = engine().dataFolder();
  const std::string file = folder.PathOf(SaveSystem::kFileName).string();
  const SaveFile save = SaveSystem::Open(folder);
  switch (save.state) {
    case SaveFile::State::Playable:
      LoadPlayer(*save.data);
      loaded_ = true;
      // A colony from another version is stamped with the current one and saved at once, so the
      // next load finds the two equal and skips this.
      if (state.versiuneJoc != state.versiuneJocNoua) {
        state.versiuneJoc = state.versiuneJocNoua;
        SavePlayer();
      }
      return;
    case SaveFile::State::Unreadable:
      // The colony may be whole: a new one in its place would lose it. Back to the menu, to try again.
      LogError("The colony in " + file + " can't be read: " + save.error.message());
      engine().notices.Post("notice.save_unreadable");
      savesAllowed_ = false;
      engine().LoadScene("Menu");
      return;
    case SaveFile::State::Damaged:
      LogError("No colony can be loaded from " + file);
      // Must come before the founding save below, so that the damaged file is out of the way by
      // then. If the move fails, the player still gets a new colony, but with savesAllowed_
      // cleared before that save is called.
      if (const std::error_code error = SaveSystem::SetAsideAsDamaged(folder)) {
        LogError("The damaged save can't be set aside: " + error.message());
        engine().notices.Post("notice.save_damaged_stuck");
        savesAllowed_ = false;
      } else {
        engine().notices.Post("notice.save_damaged");
      }
      break;
    case SaveFile::State::Missing:
      break;
  }
  // Shared by the missing and damaged cases: both begin with 50 energy.
  state.Rcurent = kStartingEnergy;
  SavePlayer();
}

// Copies land in a square reaching 3 units from the origin along each axis. A count of 0 places
// none and uses no draws.
void GameManager::ScatterNearCenter(const Template& source, int count) {
  for (int i = 0; i < count; ++i) {
    const float x = random().Real(-kScatterRange, kScatterRange);
    const float y = random().Real(-kScatterRange, kScatterRange);
    scene().Instantiate(source, {x, y});
  }
}

void GameManager::DrawPoint(Vec2& point, const std::vector<Vec2>& candidates) {
  // With no candidates the point keeps its earlier value and no random number is drawn.
  if (!candidates.empty()) point = random().Pick(candidates);
}

}  // namespace dustwell
