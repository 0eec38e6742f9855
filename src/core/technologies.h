#pragma once

#include <string_view>

#include "core/colony_state.h"

namespace dustwell {

inline constexpr int kTechnologyCount = 20;
inline constexpr int kTierCount = 7;

/// Something that the colony can research, or be given. Once set, its flag is never cleared.
struct Technology {
  int code;
  std::string_view selector;  ///< The name of the operation that selects it on the research screen.
  bool ColonyState::*flag;
  float cost;             ///< Energy.
  int tier;               ///< It is on offer once every technology of the earlier tiers is known.
  std::string_view slug;  ///< Names its texts: "building.<slug>" and "build.about.<slug>".
  float happiness = 0;    ///< What buying it adds. A gift adds none.
};

/// By technology code.
inline constexpr Numbered<Technology, kTechnologyCount> kTechnologies{{{
    {1, "ButonAdMancare", &ColonyState::cercetareAdMancare, 5, 1, "food_outpost"},
    {2, "ButonCimitir", &ColonyState::cercetareCimitir, 5, 1, "graveyard"},
    {3, "ButonPompaApa", &ColonyState::cercetarePompaApa, 10, 2, "generator"},
    {4, "ButonAdLemne", &ColonyState::cercetareAdLemne, 10, 2, "wood_outpost"},
    {5, "ButonAdFier", &ColonyState::cercetareAdFier, 10, 2, "metal_outpost"},
    {6, "ButonAdNisip", &ColonyState::cercetareAdNisip, 10, 2, "sand_pit"},
    {7, "ButonCantina", &ColonyState::cercetareCantina, 15, 3, "canteen"},
    {8, "ButonUnelte", &ColonyState::cercetareUnelte, 15, 3, "toolsmaker"},
    {9, "ButonCherestea", &ColonyState::cercetareCherestea, 15, 3, "carpentry"},
    {10, "ButonMarket", &ColonyState::cercetareMarket, 20, 4, "market"},
    {11, "ButonCasa2", &ColonyState::cercetareCasa2, 20, 4, "house2"},
    {12, "ButonDepozit", &ColonyState::cercetareDepozit, 20, 4, "storage"},
    {13, "ButonExplorare", &ColonyState::cercetareExplorare, 25, 5, "lookout_post"},
    {14, "ButonSistemRacire", &ColonyState::cercetareSistemRacire, 25, 5, "cooling"},
    {15, "ButonPostMilitie", &ColonyState::cercetarePostMilitie, 25, 5, "defense_tower"},
    {16, "ButonSera", &ColonyState::cercetareSera, 30, 6, "greenhouse"},
    {17, "ButonCasa3", &ColonyState::cercetareCasa3, 30, 6, "house3"},
    {18, "ButonHambar", &ColonyState::cercetareHambar, 35, 7, "barn"},
    {19, "ButonIluminat", &ColonyState::cercetareIluminat, 30, 4, "lighting", 15},
    {20, "ButonWeaponsWorkshop", &ColonyState::cercetareWeaponsWokshop, 25, 5, "weapons_workshop", 5},
}}};

}  // namespace dustwell
