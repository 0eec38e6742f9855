/*
 * Gives the map's objects one shared vocabulary of tag strings, for actors, sites, resource
 * sources and structures. It holds constants alone: nothing here puts a tag on an object or
 * searches for one. Each view points at a string literal, so it stays valid for the whole run of
 * the program.
 */
#pragma once

#include <string_view>

/// The tags by which objects on the map find and recognise each other.
namespace dustwell::tags {

// The values mix languages and capitals, as in "Om" and "mort". String views compare exactly, so
// use the constants rather than retyping the text.
inline constexpr std::string_view kColonist = "Om";
inline constexpr std::string_view kDog = "Caine";
inline constexpr std::string_view kEnemy = "Inamic";
inline constexpr std::string_view kCorpse = "mort";
inline constexpr std::string_view kProjectile = "Proiectil";
inline constexpr std::string_view kRangeCircle = "CercAparare";

inline constexpr std::string_view kPlacement = "build";
inline constexpr std::string_view kSite = "InConstructie";  ///< Construction and demolition sites alike.

// Sources of material on the map, not to be confused with kStorage, whose value is "Depozit".
inline constexpr std::string_view kWoodDeposit = "ResurseLemn";
inline constexpr std::string_view kMetalDeposit = "ResurseFier";
inline constexpr std::string_view kSandSource = "ResurseNisip";

inline constexpr std::string_view kHouse1 = "Casa1";
inline constexpr std::string_view kHouse2 = "Casa2";
inline constexpr std::string_view kMarket = "Market";
inline constexpr std::string_view kLookoutPost = "LookoutStation";
inline constexpr std::string_view kStorage = "Depozit";
inline constexpr std::string_view kWoodOutpost = "BaracaAdunatoriLemne";
inline constexpr std::string_view kFoodOutpost = "BaracaAdunatoriMancare";
inline constexpr std::string_view kMetalOutpost = "BaracaAdunatoriFier";
inline constexpr std::string_view kCanteen = "Cantina";
inline constexpr std::string_view kToolsmaker = "Toolsmaker";
inline constexpr std::string_view kCarpentry = "Tamplarie";
inline constexpr std::string_view kGreenhouse = "Greenhouse";
inline constexpr std::string_view kWeaponsWorkshop = "WeaponsWorkshop";
inline constexpr std::string_view kDefenseTower = "DefenseTower";
inline constexpr std::string_view kBuilt = "EConstruit";  ///< Any other structure that takes up ground.

}  // namespace dustwell::tags
