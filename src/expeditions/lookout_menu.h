#pragma once

#include "core/game_manager.h"
#include "platform/ui/action.h"
#include "platform/ui/widgets.h"

namespace dustwell {

class Ico_Oameni;

// What an exploration team costs.
inline constexpr int kTeamSize = 4;
inline constexpr Cost kTeamCost{
    {Resource::Tools, 70}, {Resource::Meals, 30}, {Resource::Water, 40}, {Resource::Energy, 15}};
inline constexpr Threshold kTeamThreshold = Threshold::AboveCostLessOne;

/// The lookout post's menu, where an exploration team is formed. It sits on the menu's canvas.
class MeniuExplorare final : public Component {
 public:
  MeniuExplorare(GameManager& manager, Canvas& canvas) : manager_(manager), canvasMeniuExplorare_(canvas) {}

  Switchable textInfoSuntExploratori;         ///< Shown while there is a team.
  Switchable textInfoNuSuntExploratori;       ///< Shown while there is none.
  Switchable fereastraCerceteazaExploratori;  ///< The offer of a team, likewise.
  Switchable CreazaEchipaBTN;                 ///< The button that takes the offer, shown while it can be met.
  Switchable tooFewColonists;
  Image* mapButtonPicture = nullptr;

  /// While it is open, it shows the colony as it is in every frame: the offer of a team stands exactly while it can be
  /// taken.
  void LateUpdate(float dt) override;

  void Open();
  void InchideMeniul();             ///< Closes the menu.
  void CerceteazaExploratoriBTN();  ///< Forms a team.
  Refusal TeamRefusal() const;      ///< Its check.

 private:
  bool CanSpareMembers() const;
  bool CanFormTeam() const;
  void DistrugeOmDinColonie();  ///< Takes the team's members out of the colony.
  void Refresh();

  GameManager& manager_;
  Canvas& canvasMeniuExplorare_;
};

/// Opens that menu when the lookout post is tapped.
class OpenExplorareMeniu final : public Component {
 public:
  OpenExplorareMeniu(GameManager& manager, MeniuExplorare& menu, Ico_Oameni& map)
      : manager_(manager), menu_(menu), map_(map) {}

  void OnTap() override;

 private:
  GameManager& manager_;
  MeniuExplorare& menu_;
  Ico_Oameni& map_;
};

// What the buttons put at stake.
template <>
inline constexpr Stake kStakeOf<&MeniuExplorare::CerceteazaExploratoriBTN> = Stake::Costs;
template <>
inline constexpr auto kCheckOf<&MeniuExplorare::CerceteazaExploratoriBTN> = &MeniuExplorare::TeamRefusal;

}  // namespace dustwell
