#pragma once

#include "core/destinations.h"
#include "core/game_manager.h"
#include "expeditions/routes.h"
#include "expeditions/supply_risk.h"
#include "platform/ui/action.h"
#include "platform/ui/widgets.h"

namespace dustwell {

class Misiuni_evenimente;
class PrepTrimite;

/// Names the colony's own art and texts, like a destination's slug.
inline constexpr std::string_view kColonySlug = "our_colony";

/// What the big map draws for one destination.
struct PlaceWidgets {
  Button* btnDrum = nullptr;  ///< Its button: shown once discovered, disabled once visited.
  Switchable locDrum;         ///< The spot under the button, hidden once visited.
  Switchable visitedTick;
  Switchable imgDrum;  ///< Its route, shown while it is chosen.
  Switchable dest;     ///< The ring around it, likewise.
};

/// The description of the chosen place.
struct PlaceCard {
  Label* nume = nullptr;             ///< Its name.
  Label* descriere = nullptr;        ///< What is known of it.
  Image* imagineMisiune = nullptr;   ///< Its picture.
  Label* textZileMisiune = nullptr;  ///< The days there and back, or that we are here.
  Switchable roundTripCaption;
};

/// How far the team has come; shown while it is away.
struct JourneyStatus {
  Switchable panel;
  Label* stage = nullptr;
  Label* daysLeft = nullptr;  ///< Hidden at the destination, with the widget that holds it.
  Switchable pasiMisiuneDr;   ///< The right footprint.
  Switchable pasiMisiuneSt;   ///< The left one.
};

/// The big map: chooses a destination, sends the team out, follows it and calls it back. It sits on the team's icon
/// and runs whether the map is on screen or not, since its tick is what opens events and writes off a lost team.
class Ico_Oameni final : public Component {
 public:
  Ico_Oameni(GameManager& manager, const Routes& routes, Widget& teamIcon)
      : manager_(manager), routes_(routes), teamIcon_(teamIcon) {}

  Numbered<PlaceWidgets, kDestinationCount> places;
  Switchable destOurColony;   ///< The ring around the colony.
  Switchable acoperaButoane;  ///< Keeps taps off the places while the team is away.
  PlaceCard card;
  JourneyStatus journey;

  Label* textZileMisiuneAsigurate = nullptr;  ///< The days of supplies.
  SupplyAdvice advice;
  Switchable butonPregateste;              ///< Opens the supplies panel.
  Widget* butonPornesteMisiune = nullptr;  ///< Departure.
  Switchable butonCheamaInapoi;            ///< Recall.
  Switchable scrisAtentionareNuEEchipa;    ///< Says that there is no team to send.
  Switchable fereastraPregatesteResurse;   ///< Says that the stocks don't cover the supplies.

  const Canvas* canvas = nullptr;  ///< The map's own, enabled while the map is on screen.
  PrepTrimite* suppliesPanel = nullptr;
  Misiuni_evenimente* fereastraEveniment = nullptr;  ///< The event window.

  void Start() override;
  void Update(float dt) override;
  /// While the map is on screen, it shows the journey as the colony has it in every frame, not as of its last tick.
  void LateUpdate(float dt) override;

  /// Brings the map up to date with the expedition.
  void RefreshHartaMare();
  /// The same for a player who has come to look, and so has seen whatever needs no answer.
  void Open();
  /// A home-coming raises the exclamation mark too, and has no result whose closing would take it down.
  void DismissHomeComing();
  /// Shows the days of supplies, and whether they will do.
  void AdaugaZileDeMisiuneResurse();

  // big_map_orders.cpp

  /// What each destination's button does.
  void Choose(const Destination& destination);
  void ButonColonie();               ///< Chooses the colony itself.
  void BTNpleacaInMisiune();         ///< Sends the team to the chosen destination.
  void BTNcheamaInapoiDinMisiune();  ///< Turns it back.
  /// 0 unless a destination is chosen.
  float ChosenOneWayDays() const;

 private:
  void TickFootsteps();
  void TickMap();
  void TransformaPozitieIconOameni();  ///< Moves the team's icon along its route.
  void AfiseazaMisiuniUndePotMerge();  ///< Shows the discovered destinations.
  void BifeazaLocatiileCercetate();    ///< Closes the visited ones, up to the first that was left out.
  void WriteOffTeam();
  void WelcomeTeamHome();
  void FollowExpedition();
  void ShowEventWindow();
  void ShowJourney();

  // big_map_orders.cpp
  void Select(std::string_view name, float days);
  void ShowSelection();
  void Depart();
  bool CanRecall() const;

  GameManager& manager_;
  const Routes& routes_;
  Widget& teamIcon_;

  // At home, the selection. During an expedition, its destination and days left as of the last refresh.
  std::string destinatieMisiune_;
  float zilePanaLaDestinatie_ = 0;

  bool suntPlecatiInMisiune_ = false;          ///< The team was away when last checked.
  bool teamAway_ = false;                      ///< The team was away at the last refresh.
  bool backHome_ = false;                      ///< The team has come home since a place was last chosen.
  Numbered<bool, kDestinationCount> aFostLa_;  ///< The destination is closed, having been visited.

  float timeDelay_ = 0;            ///< Seconds since the last refresh.
  int timpMesajFaAltaEchipa_ = 0;  ///< Refreshes since the no-team notice was last cleared away.
  float cronometruPasi_ = 0;       ///< Seconds since the last footstep.
  bool aparPasi_ = false;          ///< The left foot is next.
};

// What the buttons put at stake.
template <>
inline constexpr Stake kStakeOf<&Ico_Oameni::BTNpleacaInMisiune> = Stake::Costs;
template <>
inline constexpr Stake kStakeOf<&Ico_Oameni::BTNcheamaInapoiDinMisiune> = Stake::Costs;

}  // namespace dustwell
