/*
 * Makes a full colony by writing into a new game's state, saving it and loading that save, so that
 * the game enters the colony from the save. The lit night, the panning camera and the siege then
 * act on a colony that is already loaded. They all change the one game behind the Driver, so order
 * matters: the state is filled before the save, and lighting is researched before the wait for
 * night.
 */
#include "playtest/full_colony.h"

#include <algorithm>
#include <cstdlib>
#include <numbers>

#include "agents/agent_templates.h"
#include "core/building_slots.h"
#include "core/game_manager.h"
#include "core/tags.h"
#include "platform/scene/tap_area.h"
#include "shell/scene_numbers.h"

namespace dustwell {
namespace {

using enum BuildingType;

/// Two of each of these fill the slots.
constexpr std::array<BuildingType, kBuildingSlots / 2> kDistrict{
    House2,  WoodOutpost, House2,  Storage,         House2,     FoodOutpost,  House2, MetalOutpost, House2,
    SandPit, House2,      Canteen, House2,          Toolsmaker, DefenseTower, House2, Carpentry,    House2,
    House1,  FoodOutpost, House2,  WeaponsWorkshop, House3,     House2,       House3};

constexpr int kColumns = 10;
// Ten columns of 2.2 from here end at x = 9.9, which centres the grid on x = 0.
constexpr Vec2 kFirstPlot{-9.9f, -7.8f};
constexpr Vec2 kPlotSize{2.2f, 2.6f};
constexpr float kAmpleStock = 2000;
constexpr float kSettleSeconds = 90;
constexpr Vec2 kSiegeRing{11, 8};
constexpr float kPanReach = 480;  ///< Pixels, before a pan turns back.

/// A place for each slot, on a grid that leaves room for what already stands on the map.
std::vector<Vec2> FreePlots(const Scene& scene) {
  std::vector<Vec2> plots;
  // Cells are tried row by row until there is a plot for every slot, with no limit on the rows.
  // Cell 23 is row 2, column 3, at (-3.3, -2.6).
  for (int cell = 0; plots.size() < kBuildingSlots; ++cell) {
    const auto [row, column] = std::div(cell, kColumns);
    const Vec2 plot = kFirstPlot + Vec2{static_cast<float>(column), static_cast<float>(row)} * kPlotSize;
    const auto tooNear = [&](const TapArea* thing) { return Distance(thing->object().position, plot) < kPlotSize.x; };
    if (std::none_of(scene.tapAreas().begin(), scene.tapAreas().end(), tooNear)) plots.push_back(plot);
  }
  return plots;
}

void Fill(ColonyState& state, const std::vector<Vec2>& plots, int colonists) {
  state.TutorialInceputJoc = state.MtreiCase = state.MadunaLemne = true;
  state.nrOameni = static_cast<float>(colonists);
  state.nrCaini = kFullDogs;
  // Twice the stocks given below, so the stores start half full.
  state.spatiuDepozit = 2 * kAmpleStock * kResources.size();
  for (const ResourceInfo& resource : kResources) state.*resource.stock = kAmpleStock;
  for (Deposit& deposit : state.deposits) deposit.hired = kMaxWorkers;

  // Slots count from 1, plots and kDistrict from 0. The remainder begins the district again after
  // its last entry.
  for (int slot = 1; slot <= kBuildingSlots; ++slot) {
    const BuildingInfo& info = InfoOf(kDistrict[(slot - 1) % kDistrict.size()]);
    state.NumeCladire[slot] = CodeOf(info.type);
    state.LocatieCladire[slot] = plots[slot - 1];
    state.viataCladire[slot] = kFullCondition;
    state.NumarAngajatiNecesari[slot] = info.workplace ? kMaxWorkers : 0;
    // Added to the homes the state already counts, so a second Fill on the same state would count
    // these twice.
    state.nrOameniCuCasa += info.housing;
  }
}

}  // namespace

void EnterColony(Driver& game, std::string_view button) {
  game.Restart();
  game.Fire(button);
  if (!game.WaitUntil([&] { return game.engine().sceneIndex() == kColonyScene; }, 10)) {
    throw PlayError("the colony did not load");
  }
}

void StartFullColony(Driver& game, int colonists) {
  EnterColony(game, "NewGame");
  Fill(game.colony(), FreePlots(game.scene()), colonists);
  GameManager::instance->SavePlayer();
  EnterColony(game, "LoadGame");
  game.Wait(kSettleSeconds);
}

void PlayIntoTheLitNight(Driver& game) {
  constexpr float kNightSecond = 420;
  game.colony().cercetareIluminat = true;
  // Only the rest of the time is waited out, 320 seconds from second 100, so the clock must not be
  // past second 420 yet.
  game.Wait(kNightSecond - game.colony().inumaraSecunde);
}

NightFrames::NightFrames(Driver& game, float wheelNotches, float panPixels)
    : game_(game), panPixels_(panPixels), framesEachWay_(panPixels > 0 ? static_cast<int>(kPanReach / panPixels) : 1) {
  StartFullColony(game);
  game.engine().Scroll(wheelNotches);
  PlayIntoTheLitNight(game);
}

// At 12.4 pixels, framesEachWay_ is 38, from 480 / 12.4 cut to a whole number: frames 0 to 37 add
// to x and 38 to 75 take it back. Dividing by PixelsPerUnit keeps the move equal in pixels at any
// zoom.
void NightFrames::Advance() {
  Camera& camera = game_.scene().camera;
  const float way = (frame_++ / framesEachWay_) % 2 == 0 ? 1.0f : -1.0f;
  camera.position.x += way * panPixels_ / camera.PixelsPerUnit();
  game_.Steps(1);
}

void Besiege(Driver& game, int enemies) {
  const AgentTemplates& templates = *game.FindObject("AgentTemplates").Get<AgentTemplates>();
  Random& random = game.engine().random;
  // Starts from the enemies already there, so only the shortfall is added: 26 when 4 stand and 30
  // are wanted. Indices 2, 5, 8 and so on become monsters.
  for (int i = static_cast<int>(game.scene().FindAllWithTag(tags::kEnemy).size()); i < enemies; ++i) {
    // Scaled by the ring, the angle gives a point on an ellipse: 0 is (11, 0), a quarter turn (0,
    // 8).
    const float angle = random.Real(0, 2 * std::numbers::pi_v<float>);
    game.scene().Instantiate(i % 3 == 2 ? templates.monster : templates.raider,
                             Vec2{std::cos(angle), std::sin(angle)} * kSiegeRing);
    game.colony().nrOameniMergLaAtac += 1;
  }
  game.colony().suntAtacati = true;
}

}  // namespace dustwell
