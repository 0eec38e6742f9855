#pragma once

#include "construction/buildables.h"
#include "core/game_manager.h"

namespace dustwell {

/// Keeps the placement screen true to the colony: it offers the chosen type's Accept button while that type may be
/// built, and otherwise says why not.
class PoateFiConstruit final : public Component {
 public:
  /// What the screen has for one type.
  struct Offer {
    Switchable summary;  ///< Its name and price.
    Switchable accept;
  };

  explicit PoateFiConstruit(GameManager& manager) : manager_(manager) {}

  std::array<Offer, kBuildingTypeCount> offers;  ///< By `IndexOf` the type.
  Switchable BTNspreEnergie;                     ///< Button that leads to the energy exchange.
  Switchable DefenseTowerMaxim;                  ///< Notice that there can be no more towers and workshops.
  Switchable onlyOneNotice;
  Switchable colonyFullNotice;
  Switchable tooManySitesNotice;
  Switchable tooDearNotice;

  /// Chooses the type to check.
  void Verifica(BuildingType type);
  /// Gives up on a type that the colony can't pay for.
  void RenuntaConstructieFaraEnergie();

  /// Judges the chosen type again in every frame, so that its accept button is offered exactly while it may be used.
  void LateUpdate(float dt) override;

 private:
  void Check(BuildingType type) const;

  GameManager& manager_;
  std::optional<BuildingType> ceVerifica_;  ///< The chosen type.
};

}  // namespace dustwell
