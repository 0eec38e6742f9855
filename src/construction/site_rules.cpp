/*
 * Holds the constant table that sets each building type's construction site apart and hands it out
 * as a read-only view. A row names only what differs from the defaults in `SiteRules`, so a
 * changed default there reaches each row that leaves the field out. The table is static, so a
 * reference to a row, such as a `ConstructionSite` keeps, stays valid.
 */
#include "construction/site_rules.h"

namespace dustwell {
namespace {

using enum BuildingType;
using enum Sound;

// Fields must stay in the order in which `SiteRules` declares them, or the row won't compile.
// LookoutPost, for example, sets reach 0.6 and builders 2, and keeps `UntilEvening`, a first tick
// at 0 and no storage. Tent has no row.
constexpr SiteRules kSiteRules[] = {
    {.type = House1, .name = "Casa1InConstructie", .sound = SoundCladireCasa, .reach = 0.1f, .firstTick = 1},
    {.type = House2, .name = "Casa2InConstructie", .sound = SoundCladireCasa, .reach = 0.1f},
    {.type = House3, .name = "Casa3InConstructie", .sound = SoundCladireCasa, .reach = 0.1f},
    {.type = Graveyard, .name = "CimitirInConstructie1", .sound = SoundIngroapaMorti},
    {.type = Market, .name = "MarketplaceInConstructie", .sound = SoundCladireMarket},
    {.type = LookoutPost, .name = "LookoutPost", .sound = SoundCladireLookoutPost, .reach = 0.6f, .builders = 2},
    {.type = Storage,
     .name = "DepozitInConstructie",
     .sound = SoundCladireDepozit,
     .shift = Shift::EveryDay,
     .storage = 100},
    {.type = WoodOutpost, .name = "BaracaAdunatoriLemneInConstructie1", .sound = SoundCladireAdLemne},
    {.type = FoodOutpost, .name = "BaracaAdunatoriMancareInConstructie2", .sound = SoundCladireAdMancare},
    {.type = MetalOutpost, .name = "BaracaAdunatoriFierInConstructie", .sound = SoundCladireFier},
    {.type = SandPit, .name = "GrNisipInConstructie", .sound = SoundCladireGroapaNisip, .shift = Shift::EveryDay},
    {.type = Canteen,
     .name = "BucatarieInConstructie",
     .sound = SoundCladireCanteen,
     .shift = Shift::WhilePresent,
     .storage = 50},
    {.type = Toolsmaker, .name = "AtelierInConstructie", .sound = SoundTools, .mustOverrun = true},
    {.type = Carpentry, .name = "TamplarieInConstructie", .sound = SoundCladireTamplarie},
    {.type = Greenhouse, .name = "GreenhouseInConstructie", .sound = SoundCladireTamplarie, .builders = 2},
    {.type = WeaponsWorkshop, .name = "WeaponsWorkshopInConstructie", .sound = SoundCladireTamplarie},
    {.type = DefenseTower, .name = "DefenceTowerInConstructie1", .sound = SoundCladireTamplarie, .builders = 2},
};

}  // namespace

std::span<const SiteRules> AllSiteRules() { return kSiteRules; }

}  // namespace dustwell
