#pragma once

#include "core/game_manager.h"

namespace dustwell {

/// Ends a placement: by paying for the building and opening its site, or by giving up.
class ConfirmCancelBuild final : public Component {
 public:
  ConfirmCancelBuild(GameManager& manager, Switchable gatherHelp)
      : manager_(manager), misiuneaAdunaLemne_(gatherHelp) {}

  /// Builds where the placement object stands, if the spot is free and the colony may. Either way the placement ends.
  void Construieste(BuildingType type);
  /// The check of that: the colony may not be allowed that building now.
  Refusal ConfirmRefusal(BuildingType type) const;
  /// Cancels the placement, whatever its type.
  void AnuleazaConstructiaCasa1();

 private:
  /// Where the placement object stands, if there is one and nothing is in its way.
  std::optional<Vec2> FreeSpot() const;
  void StartSite(BuildingType type, Vec2 spot);
  void StartGraveyard(Vec2 spot);
  /// Records a site, so that it is still there after the game has been closed, and gives its slot. One must be free.
  int SalveazaInCazCaInchideJocul(BuildingType type, Vec2 spot);
  void AdvanceTutorial();

  GameManager& manager_;
  Switchable misiuneaAdunaLemne_;  ///< Help: gathering wood.
};

}  // namespace dustwell
