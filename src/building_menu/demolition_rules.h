#pragma once

#include <string_view>

namespace dustwell {

/// How pulling down one type of building differs from the others.
struct DemolitionRules {
  std::string_view name;  ///< Of the site that recycling leaves.
  /// A colonist who arrives waits for the next tick. Otherwise the tick waits for the colonist.
  bool ticksWhenDeserted = false;
  bool keepsCooling = false;  ///< The slot's cooling state outlasts the building.
};

inline constexpr DemolitionRules kDemolDepozit{.name = "Depozit_InDemolare"};
inline constexpr DemolitionRules kDemolBaracaLemne{.name = "baracaLemneInDemolare"};
inline constexpr DemolitionRules kDemolBaracaMancare{.name = "baracaMancareInDemolare", .keepsCooling = true};
inline constexpr DemolitionRules kDemolBaracaFier{.name = "baracaFierInDemolare"};
inline constexpr DemolitionRules kDemolCasa1{.name = "Casa1InDemolare", .ticksWhenDeserted = true};
inline constexpr DemolitionRules kDemolCasa2{.name = "Casa2InDemolare", .ticksWhenDeserted = true};
inline constexpr DemolitionRules kDemolBucatarie{.name = "cantinaInDemolare"};
inline constexpr DemolitionRules kDemolAtelier{.name = "atelierInDemolare"};
inline constexpr DemolitionRules kDemolTamplarie{.name = "tamplarieInDemolare"};

}  // namespace dustwell
