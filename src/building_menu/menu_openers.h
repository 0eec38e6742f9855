#pragma once

#include "building_menu/building_menu.h"

namespace dustwell {

/// Sits on a building, and opens the building menu for it when it is tapped.
class OpenMeniuCladireCanvas final : public Component {
 public:
  OpenMeniuCladireCanvas(GameManager& manager, CanvasMeniuCladire& menu) : manager_(manager), menu_(menu) {}

  void OnTap() override {
    if (manager_.TryOpenMenu(WithoutCloneSuffix(object().name()))) menu_.Open();
  }

 private:
  GameManager& manager_;
  CanvasMeniuCladire& menu_;
};

/// For buttons that take or release the menu lock, and leave the name of its holder alone.
class OpresteClickAltele final : public Component {
 public:
  explicit OpresteClickAltele(ColonyState& colony) : colony_(colony) {}

  void DeschideMeniuCanvas() { colony_.esteDeschisMeniu = true; }  ///< Takes the lock.
  void InchideMeniuCanvas() { colony_.esteDeschisMeniu = false; }  ///< Releases it.

 private:
  ColonyState& colony_;
};

}  // namespace dustwell
