#pragma once

#include <array>
#include <functional>

#include "core/building_types.h"
#include "core/switchable.h"

// What the scene connects to the building menu. Everything must be set.

namespace dustwell {

class Label;
class Slider;

/// Puts a price on screen.
using PriceDisplay = std::function<void(const Cost&)>;

/// A count against its limit: "2" and "/3".
struct TallyWidgets {
  Switchable section;
  Label* numarAngajati = nullptr;  ///< The count.
  Label* nrResurse = nullptr;      ///< The limit.
  Slider* bar = nullptr;
};

struct ConditionWidgets {
  Switchable section;
  Slider* sliderViata = nullptr;  ///< The condition, as a bar.
  Label* percentage = nullptr;
  Switchable deReparat;  ///< The repair button.
  Switchable price;
  Switchable intact;  ///< Stands in the price's place until there is something to repair.
  PriceDisplay showPrice;
};

struct CoolingWidgets {
  Switchable section;
  Label* sistemRaciret = nullptr;     ///< Says whether it is on.
  Switchable costuriSistemRacire;     ///< The price, until it is bought.
  Switchable sistemRacire;            ///< The button shown while it is on, which switches it off.
  Switchable sistemRacireDezactivat;  ///< The button shown while it is installed and off, which switches it on.
  Switchable install;                 ///< The button that buys it. It costs, so it is a button of its own.
  Switchable locked;                  ///< Stands in that button's place until cooling is researched.
};

struct UpgradeWidgets {
  Switchable section;
  Switchable upgradeCladire;  ///< The button.
  Switchable locked;          ///< Stands in its place until the level-2 house is researched.
  Switchable tooCostly;       ///< And after that, while the colony can't pay.
};

struct BurialWidgets {
  Switchable cimitirCanvas;      ///< The burial offer.
  Label* cimitirText = nullptr;  ///< Its count of bodies.
  Switchable nobody;             ///< Stands in its place while there are none.
  PriceDisplay showPrice;
};

struct BuildingMenuWidgets {
  /// The name, picture and purpose of each building that has a panel, by `IndexOf` the type.
  std::array<Switchable, kBuildingTypeCount> introductions;

  TallyWidgets workers;
  TallyWidgets oameniInCladire;  ///< Residents.
  TallyWidgets stock;
  ConditionWidgets condition;
  CoolingWidgets cooling;
  UpgradeWidgets upgrade;
  BurialWidgets burial;

  Switchable maximAngajati;      ///< The note that no more workers can be hired.
  Switchable upgradeDepozit;     ///< The offer of more storage.
  Switchable recicleazaCladire;  ///< The offer to recycle.

  std::function<void(bool shown)> showTowerRanges;
};

}  // namespace dustwell
