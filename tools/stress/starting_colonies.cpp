/*
 * Sets up the colonies that stress rounds begin from. The new one is entered and left as it is;
 * the other two are entered, written over in memory, then saved and loaded again, so that the
 * scene starts from the changed numbers. Whatever is written must therefore come before the
 * reload. The draws come from the game's own generator, so the game's seed settles them.
 */
#include "stress/starting_colonies.h"

#include <algorithm>

#include "core/building_slots.h"
#include "core/destinations.h"
#include "core/game_manager.h"
#include "core/technologies.h"
#include "playtest/full_colony.h"

namespace dustwell {
namespace {

using enum BuildingType;

// Twelve buildings, which take slots 1 to 12 in this order.
constexpr BuildingType kVillage[] = {House1,  House1,      House2,    House3,     Storage,         WoodOutpost,
                                     Canteen, FoodOutpost, Carpentry, Greenhouse, WeaponsWorkshop, DefenseTower};
constexpr Vec2 kFirstPlot{-12, -6};
// The plots form one row: the first building stands at x -12 and the twelfth at -12 + 11 * 2.2 =
// 12.2.
constexpr Vec2 kPlotStep{2.2f, 0};
constexpr Vec2 kMarketPlot{-13, 4};
constexpr Vec2 kLookoutPlot{13, 4};

void DrawDate(ColonyState& state, Random& random) {
  state.inumaraSecunde = random.Real(0, kDaySeconds);
  state.inumaraZile = random.Whole(1, kDaysPerMonth);
  state.inumaraLuni = random.Whole(1, kMonthsPerYear);
  state.timpDrop = random.Real(0, kAirDropSeconds);
}

/// Everything researched, and the buildings that take no slot.
void Develop(ColonyState& state, Random& random) {
  for (const Technology& technology : kTechnologies) state.*technology.flag = true;
  state.nivelCladireApa = random.Whole(0, kTopGeneratorLevel);
  state.existaMarket = state.marketConstruit = state.existaLookoutPost = true;
  state.LocatieCladireMarket = kMarketPlot;
  state.LocatieCladireLookoutPost = kLookoutPlot;
}

void SettleVillage(ColonyState& state, Random& random) {
  state.TutorialInceputJoc = state.MtreiCase = state.MadunaLemne = true;
  state.nrOameni = random.Whole(1, 25);
  state.nrCaini = random.Whole(0, 2);
  state.spatiuDepozit = 5000;
  for (const ResourceInfo& resource : kResources) state.*resource.stock = random.Whole(0, 600);
  int slot = 0;
  for (const BuildingType type : kVillage) {
    // Plots count from 0 and slots from 1, so `slot` goes up between the two uses. The first
    // building takes slot 1 and stands on `kFirstPlot` itself.
    state.LocatieCladire[slot + 1] = kFirstPlot + kPlotStep * static_cast<float>(slot);
    ++slot;
    state.NumeCladire[slot] = CodeOf(type);
    state.viataCladire[slot] = random.Real(0, kFullCondition);
    state.nrOameniCuCasa += InfoOf(type).housing;
  }
}

void SendTeam(ColonyState& state, Random& random) {
  // The last one more often than the rest, since the ending lies behind it.
  const Destination& destination = kDestinations[std::min(random.Between(1, kDestinationCount + 3), kDestinationCount)];
  // Every destination up to the chosen one is found, and those before it are completed. For number
  // 3, that makes 1 and 2 completed and 3 still open.
  for (int number = 1; number <= destination.number; ++number) {
    state.misiuneAflata[number] = true;
    state.misiuneCompleta[number] = number < destination.number;
  }
  state.suntExploratoriLookoutPost = state.suntPlecatiInMisiune = true;
  state.destinatieMisiune = destination.name;
  state.zileDeMisiune = destination.oneWayDays;
  state.zilePanaLaDestinatie = random.Whole(0, 2);
  // With 0 days left the team has arrived and its event is under way; with 1 or 2 it is still
  // travelling and the event is 0. The three fields have to agree.
  state.suntEvenimenteMisiune = state.zilePanaLaDestinatie == 0;
  state.nrEveniment = state.suntEvenimenteMisiune ? static_cast<float>(destination.arrivalEvent) : 0;
  // The upper end is the way there and back: a one-way trip of 3 days draws from 2 to 6.
  state.nrZileResurseNecesareMisiune = random.Whole(2, 2 * static_cast<int>(destination.oneWayDays));
}

/// Brings what has been written into the colony onto the map, now and then under attack.
void Reload(Driver& game) {
  // The save must come first, since the load reads what it wrote.
  GameManager::instance->SavePlayer();
  EnterColony(game, "LoadGame");
  // A head count of 20 gives 20 / 4 + 1 = 6, and the added 1 keeps the number above 0 in a tiny
  // colony. The attack follows the load because it acts on the loaded colony.
  if (game.engine().random.Between(1, 3) == 1) Besiege(game, HeadCount(game.colony().nrOameni) / 4 + 1);
}

void StartNew(Driver& game) { EnterColony(game, "NewGame"); }

void StartFull(Driver& game) {
  StartFullColony(game);
  DrawDate(game.colony(), game.engine().random);
  Develop(game.colony(), game.engine().random);
  Reload(game);
}

void StartExpedition(Driver& game) {
  StartNew(game);
  // The steps share one generator, so another order would give other colonies for the same seeds.
  for (const auto step : {DrawDate, Develop, SettleVillage, SendTeam}) step(game.colony(), game.engine().random);
  Reload(game);
}

}  // namespace

// Rounds index this by seed and `--colony` looks up the names, so a new order changes which colony
// a seed starts from.
const std::array<StartingColony, 3> kStartingColonies{
    {{"new", StartNew}, {"full", StartFull}, {"expedition", StartExpedition}}};

}  // namespace dustwell
