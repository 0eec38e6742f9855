/*
 * Holds the constant table behind the building menu, with the sound, sections, repair price and
 * demolition rules of each listed building type. The table is reached whole, by type or by
 * instance name; a name that carries a slot number is first reduced to its type. The rows last as
 * long as the program, so callers may keep the pointers they get, as the menu does while it is
 * open.
 */
#include "building_menu/building_panels.h"

#include <algorithm>

namespace dustwell {
namespace {

using enum Resource;

constexpr float kWoodPerCoffin = 2;

// Fields left out keep their defaults, and these have effects: an empty fullRepair hides the
// condition section, and a null demolition hides the recycling button. Cooling::Unlisted hides the
// cooling section just as None does. Designated initialisers must stay in the order in which
// BuildingPanel declares its fields.
constexpr BuildingPanel kPanels[] = {
    {.type = BuildingType::Tent, .name = "Cort_depozit", .sound = Sound::SoundCladireDepozit, .showsStock = true},
    {.type = BuildingType::Storage,
     .name = "Depozit",
     .sound = Sound::SoundCladireDepozit,
     .showsStock = true,
     .demolition = &kDemolDepozit},
    {.type = BuildingType::WoodOutpost,
     .name = "BaracaLemne",
     .sound = Sound::SoundCladireAdLemne,
     .cooling = Cooling::Offered,
     .fullRepair = {{Wood, 20}, {Metal, 25}},
     .marksWear = true,
     .demolition = &kDemolBaracaLemne},
    {.type = BuildingType::FoodOutpost,
     .name = "BaracaMancare",
     .sound = Sound::SoundCladireAdMancare,
     .fullRepair = {{Wood, 30}, {Metal, 15}},
     .marksWear = true,
     .demolition = &kDemolBaracaMancare},
    {.type = BuildingType::MetalOutpost,
     .name = "BaracaFier",
     .sound = Sound::SoundCladireFier,
     .fullRepair = {{Wood, 30}, {Metal, 35}},
     .marksWear = true,
     .demolition = &kDemolBaracaFier},
    {.type = BuildingType::SandPit, .name = "GroapaNisip", .sound = Sound::SoundCladireGroapaNisip},
    {.type = BuildingType::House1,
     .name = "Casa1_",
     .sound = Sound::SoundCladireCasa,
     .cooling = Cooling::Unlisted,
     .fullRepair = {{Wood, 15}, {Metal, 20}},
     .marksWear = true,
     .demolition = &kDemolCasa1},
    {.type = BuildingType::House2,
     .name = "Casa12_",
     .sound = Sound::SoundCladireCasa,
     .cooling = Cooling::Offered,
     .fullRepair = {{Wood, 50}, {Metal, 35}, {Tools, 15}},
     .marksWear = true,
     .demolition = &kDemolCasa2},
    {.type = BuildingType::Canteen,
     .name = "Cantina",
     .sound = Sound::SoundCladireCanteen,
     .cooling = Cooling::Offered,
     .fullRepair = {{Wood, 65}, {Metal, 40}, {Sand, 20}},
     .marksWear = true,
     .demolition = &kDemolBucatarie},
    {.type = BuildingType::Toolsmaker,
     .name = "Atelier",
     .sound = Sound::SoundTools,
     .cooling = Cooling::Offered,
     .fullRepair = {{Wood, 70}, {Metal, 80}, {Sand, 40}},
     .marksWear = true,
     .demolition = &kDemolAtelier},
    {.type = BuildingType::Carpentry,
     .name = "Tamplarie",
     .sound = Sound::SoundCladireTamplarie,
     .cooling = Cooling::Offered,
     .fullRepair = {{Wood, 100}, {Metal, 50}, {Tools, 70}},
     .marksWear = true,
     .demolition = &kDemolTamplarie},
    {.type = BuildingType::WeaponsWorkshop,
     .name = "WeaponsWorkshop",
     .sound = Sound::SoundTools,
     .fullRepair = {{Wood, 200}, {Metal, 250}}},
    {.type = BuildingType::DefenseTower,
     .name = "DefenseTower",
     .sound = Sound::SoundExplozieObuz,
     .fullRepair = {{Wood, 200}, {Metal, 250}}},
    {.type = BuildingType::Graveyard, .name = "Cimitir", .sound = Sound::SoundCladireCimitir},
};

}  // namespace

std::span<const BuildingPanel> BuildingPanels() { return kPanels; }

// Searches by the type field, so the order of the rows is free. A type without a row gives null.
const BuildingPanel* FindPanel(BuildingType type) {
  const BuildingPanel* found = std::find_if(std::begin(kPanels), std::end(kPanels),
                                            [&](const BuildingPanel& panel) { return panel.type == type; });
  return found == std::end(kPanels) ? nullptr : found;
}

const BuildingPanel* FindPanel(std::string_view instanceName) {
  if (const std::optional<BuildingInstance> building = ParseInstanceName(instanceName)) {
    // A name that parses is settled here, even when its type has no panel; the loop below is for
    // names that don't parse.
    return FindPanel(building->type);
  }
  for (const BuildingPanel& panel : kPanels) {
    const BuildingInfo& info = InfoOf(panel.type);
    // The whole name must equal the prefix of a type that isn't numbered. The bare prefix of a
    // numbered type, without its slot, finds nothing.
    if (!info.numbered && info.prefix == instanceName) return &panel;
  }
  return nullptr;
}

// The price grows with the bodies: 3 of them cost 6 wood. The menu also asks with none, which
// gives a price of 0 wood.
Cost BurialPrice(float bodies) { return {{Wood, kWoodPerCoffin * bodies}}; }

}  // namespace dustwell
