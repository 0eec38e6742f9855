#pragma once

#include "building_menu/building_menu.h"
#include "support/game_fixture.h"

namespace dustwell {

/// A colony without people, so that nothing but the menu changes its stocks and slots.
class BuildingMenuTest : public GameTest {
 protected:
  /// Stands the buildings in slots 1, 2 and so on, with plenty in stock and the menu's research done.
  void ColonyWith(const std::vector<BuildingType>& types, const std::function<void(ColonyState&)>& change = {}) {
    PreparedColony([&](ColonyState& colony) {
      int slot = 0;
      for (const BuildingType type : types) {
        ++slot;
        PutBuilding(colony, slot, type, PlaceOf(slot));
      }
      for (const ResourceInfo& info : kResources) Stock(colony, info.resource) = 100;
      colony.nrOameni = 0;
      colony.cercetareCasa2 = colony.cercetareSistemRacire = true;
      if (change) change(colony);
    });
  }

  static Vec2 PlaceOf(int slot) {
    const int row = slot / 5;
    return {static_cast<float>(3 * (slot % 5) - 8), static_cast<float>(-3 * (row + 1))};
  }

  CanvasMeniuCladire& menu() { return *game.FindObject("canvasMeniuCladire").Get<CanvasMeniuCladire>(); }
  Object& Building(BuildingType type, int slot) {
    return game.FindObject(InstanceName(type, slot).append(type == BuildingType::Tent ? "" : kCloneSuffix));
  }
  void Open(BuildingType type, int slot) { game.Tap(Building(type, slot)); }
  void Close() { game.Press("InchideMeniuCladire"); }
  bool Shows(const std::string& words) { return Count("text:" + words) > 0; }
};

}  // namespace dustwell
