/*
 * Decides what the player may build, from a fixed table of types and the current colony state.
 * JudgeBuilding runs its tests in a fixed order and returns the first that fails, and ReasonOf
 * turns that into a text key. Nothing here changes the state or remembers a result, so callers can
 * ask in every frame and again just before paying.
 */
#include "construction/buildables.h"

#include <algorithm>

#include "core/building_slots.h"

namespace dustwell {
namespace {

using enum BuildingType;
using enum Category;

constexpr float kMaxTowers = 6;

constexpr Buildable kBuildables[] = {
    {House1, People, "CreazaCasa1", "VerificaCasa1", "ConstruiesteCasa1"},
    {House2, People, "CreazaCasa2", "VerificaCasa2", "ConstruiesteCasa2"},
    {House3, People, "CreazaCasa3", "VerificaCasa3", "ConstruiesteCasa3"},
    {Graveyard, People, "CreazaCimitir", "VerificaCimitir", "ConstruiesteCimitir"},
    {LookoutPost, People, "CreazaLookoutStation", "VerificaLookoutStation", "ConstruiesteLookoutPost"},
    {Market, People, "CreazaMarket", "VerificaMarket", "ConstruiesteMarket"},
    {Storage, Gathering, "CreazaDepozit", "VerificaDepozit", "ConstruiesteDepozit"},
    {FoodOutpost, Gathering, "CreazaBaracaAdunatoriMancare", "VerificaAdunatoriMancare",
     "ConstruiesteBaracaAdunatoriMancare"},
    {WoodOutpost, Gathering, "CreazaBaracaAdunatoriLemne", "VerificaAdunatoriLemne",
     "ConstruiesteBaracaAdunatoriLemne"},
    {MetalOutpost, Gathering, "CreazaBaracaAdunatoriFier", "VerificaAdunatoriFier", "ConstruiesteBaracaAdunatoriFier"},
    {SandPit, Gathering, "CreazaGroapanisip", "VerificaAdunatoriNisip", "ConstruiesteGroapaNisip"},
    {Canteen, Production, "CreazaBucatarie", "VerificaCantina", "ConstruiesteBucatarie"},
    {Toolsmaker, Production, "CreazaAtelier", "VerificaAtelier", "ConstruiesteAtelier"},
    {Carpentry, Production, "CreazaTamplarie", "VerificaTamplarie", "ConstruiesteTamplarie"},
    {Greenhouse, Production, "CreazaGreenhouse", "VerificaGreenhouse", "ConstruiesteGreenhouse"},
    {DefenseTower, Defense, "CreazaDefenseTower", "VerificaDefenseTower", "ConstruiesteDefenseTower"},
    {WeaponsWorkshop, Defense, "CreazaWeaponsWorkshop", "VerificaWeaponsWorkshop", "ConstruiesteWeaponsWorkshop"},
};

// Counts an unfinished site as well as a standing building, so a second market can't be started
// while the first is still being built.
bool HasItsOnlyOne(const ColonyState& state, BuildingType type) {
  if (type != Market && type != LookoutPost) return false;
  const bool stands = type == Market ? state.existaMarket : state.existaLookoutPost;
  return stands ||
         std::count(std::begin(state.cladireNeterminata), std::end(state.cladireNeterminata), CodeOf(type)) > 0;
}

/// The building slots that are in use, or that a site or an upgrade order is going to need.
std::ptrdiff_t PromisedBuildingSlots(const ColonyState& state) {
  // Upgrade orders and unfinished sites hold no building slot yet but will claim one on
  // completion. With 10 slots used, two house sites, one market site and one upgrade order, the
  // result is 13: the market doesn't take a slot.
  const auto used =
      std::count_if(std::begin(state.NumeCladire), std::end(state.NumeCladire), [](float code) { return code != 0; });
  const auto sites =
      std::count_if(std::begin(state.cladireNeterminata), std::end(state.cladireNeterminata), [](float code) {
        // A code that matches no building gives null and isn't counted.
        const BuildingInfo* info = FindBuilding(code);
        return info && TakesBuildingSlot(info->type);
      });
  return used + sites + std::count(std::begin(state.UpgradeCladire), std::end(state.UpgradeCladire), kUpgradeOrder);
}

/// In the order of `Verdict`.
constexpr std::string_view kReasons[] = {
    "", "build.only_one", "build.tower_limit", "build.colony_full", "build.too_many_sites", "build.too_dear"};

}  // namespace

// Indexes by the enum's value, so a new Verdict needs its key at the same position in kReasons.
std::string_view ReasonOf(Verdict verdict) { return kReasons[static_cast<std::size_t>(verdict)]; }

std::span<const Buildable> Buildables() { return kBuildables; }

// research points to a flag in ColonyState; a type without one is available from the start.
bool IsResearched(const ColonyState& state, BuildingType type) {
  const auto research = InfoOf(type).research;
  return !research || state.*research;
}

Verdict JudgeBuilding(const ColonyState& state, BuildingType type) {
  if (HasItsOnlyOne(state, type)) return Verdict::OnlyOne;
  // numarDefenseTower rises when a site is opened, so towers under construction count too. At 5 a
  // sixth may start; at 6 the verdict is TowerLimit.
  if (CountsAsTower(type) && state.numarDefenseTower >= kMaxTowers) return Verdict::TowerLimit;
  if (TakesBuildingSlot(type) && PromisedBuildingSlots(state) >= kBuildingSlots) return Verdict::ColonyFull;
  // A graveyard is exempt because StartGraveyard records no unfinished site for it.
  if (type != Graveyard && !FirstFreeUnfinishedSlot(state)) return Verdict::TooManySites;
  const BuildingInfo& info = InfoOf(type);
  // Price comes last, so TooDear means that nothing but the resources stands in the way.
  return CanAfford(state, info.cost, info.threshold) ? Verdict::Allowed : Verdict::TooDear;
}

}  // namespace dustwell
