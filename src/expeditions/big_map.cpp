// How the big map follows the expedition.

#include "expeditions/big_map.h"

#include <utility>

#include "expeditions/event_window.h"
#include "platform/base/numbers.h"
#include "platform/engine/engine.h"
#include "shell/i18n.h"

namespace dustwell {
namespace {

constexpr float kRefreshSeconds = 1;
constexpr float kFootstepSeconds = 2;
constexpr int kNoticeRefreshes = 5;

std::string_view StageKey(const ColonyState& state) {
  if (state.seIntorcDinMisiune) return "map.returning";
  return state.zilePanaLaDestinatie > 0 ? "map.outbound" : "map.arrived";
}

}  // namespace

void Ico_Oameni::Start() {
  teamIcon_.style.anchor = routes_.Pos_colonie;
  RefreshHartaMare();
  manager_.hud.semnulExclamariiMisiuniHartaMare.SetActive(manager_.state.suntEvenimenteMisiune);
}

void Ico_Oameni::Update(float dt) {
  // The places open to taps the moment the team is back or lost, not at the next footstep.
  acoperaButoane.SetActive(manager_.state.suntPlecatiInMisiune);
  cronometruPasi_ += dt;
  if (cronometruPasi_ > kFootstepSeconds) {
    cronometruPasi_ = 0;
    TickFootsteps();
  }
  timeDelay_ += dt;
  if (timeDelay_ > kRefreshSeconds) {
    timeDelay_ = 0;
    TickMap();
  }
}

void Ico_Oameni::LateUpdate(float /*dt*/) {
  if (canvas && canvas->enabled()) ShowJourney();
}

void Ico_Oameni::TickFootsteps() {
  suntPlecatiInMisiune_ = manager_.state.suntPlecatiInMisiune;
  journey.pasiMisiuneDr.SetActive(suntPlecatiInMisiune_ && !aparPasi_);
  journey.pasiMisiuneSt.SetActive(suntPlecatiInMisiune_ && aparPasi_);
  if (suntPlecatiInMisiune_) aparPasi_ = !aparPasi_;
}

void Ico_Oameni::TickMap() {
  RefreshHartaMare();
  BifeazaLocatiileCercetate();
  if (++timpMesajFaAltaEchipa_ == kNoticeRefreshes) {
    timpMesajFaAltaEchipa_ = 0;
    scrisAtentionareNuEEchipa.Hide();
  }
}

void Ico_Oameni::Open() {
  RefreshHartaMare();
  TransformaPozitieIconOameni();  // The refresh leaves the icon one step behind.
  BifeazaLocatiileCercetate();
  DismissHomeComing();
}

void Ico_Oameni::DismissHomeComing() {
  if (!manager_.state.suntEvenimenteMisiune) manager_.hud.semnulExclamariiMisiuniHartaMare.Hide();
}

void Ico_Oameni::RefreshHartaMare() {
  const ColonyState& state = manager_.state;
  TransformaPozitieIconOameni();
  AfiseazaMisiuniUndePotMerge();
  const bool lost = state.auMuritInMisiune;
  if (lost) WriteOffTeam();
  if (std::exchange(teamAway_, state.suntPlecatiInMisiune) && !teamAway_ && !lost) WelcomeTeamHome();

  const bool atHome = state.zileDeMisiune == 0;
  butonPregateste.SetActive(atHome);
  if (atHome) {
    teamIcon_.style.anchor = routes_.Pos_colonie;
  } else {
    FollowExpedition();
  }
  ShowSelection();
  ShowJourney();
}

void Ico_Oameni::TransformaPozitieIconOameni() {
  const ColonyState& state = manager_.state;
  const Destination* destination = FindDestination(destinatieMisiune_);
  if (!destination || !state.suntPlecatiInMisiune) return;
  const std::vector<Vec2>& route = routes_.waypoints[destination->number];
  if (const std::optional<Vec2> waypoint = WaypointOf(route, zilePanaLaDestinatie_, state.seIntorcDinMisiune)) {
    teamIcon_.style.anchor = waypoint;
  }
}

void Ico_Oameni::AfiseazaMisiuniUndePotMerge() {
  for (int number = 1; number <= kDestinationCount && manager_.state.misiuneAflata[number]; ++number) {
    places[number].btnDrum->Show();
  }
}

void Ico_Oameni::BifeazaLocatiileCercetate() {
  for (int number = 1; number <= kDestinationCount && manager_.state.misiuneCompleta[number]; ++number) {
    aFostLa_[number] = true;
    places[number].locDrum.Hide();
    places[number].btnDrum->interactable = false;
  }
  // A place beyond one that was left out can be chosen again, but the player should see that we have been there.
  for (int number = 1; number <= kDestinationCount; ++number) {
    places[number].visitedTick.SetActive(manager_.state.misiuneCompleta[number]);
  }
}

void Ico_Oameni::WriteOffTeam() {
  ColonyState& state = manager_.state;
  // A fatal answer tells of the loss itself, though its result may be closed before the team is written off.
  if (!std::exchange(state.lossTold, false)) engine().notices.Post("notice.team_lost");
  ClearExpedition(state);
  state.suntExploratoriLookoutPost = false;
  state.auMuritInMisiune = false;
  suntPlecatiInMisiune_ = false;
  Select({}, 0);
  // With no team the map has nothing left to do, unless a result is still to be read there.
  if (!state.fereastraEvenimentDeschisa) manager_.hud.butonHartaMare.Hide();
}

void Ico_Oameni::WelcomeTeamHome() {
  // The last place is behind the team now: the card shows the colony, and says that the team is back.
  Select({}, 0);
  backHome_ = true;
  ShowSelection();
}

void Ico_Oameni::FollowExpedition() {
  const ColonyState& state = manager_.state;
  suntPlecatiInMisiune_ = state.suntPlecatiInMisiune;
  destinatieMisiune_ = state.destinatieMisiune;
  zilePanaLaDestinatie_ = state.zilePanaLaDestinatie;
  butonPornesteMisiune->SetActive(destinatieMisiune_.empty());
  if (!state.fereastraEvenimentDeschisa) ShowEventWindow();
}

void Ico_Oameni::ShowEventWindow() {
  ColonyState& state = manager_.state;
  fereastraEveniment->object().SetActive(state.suntEvenimenteMisiune);
  if (!state.suntEvenimenteMisiune) return;
  state.fereastraEvenimentDeschisa = true;
  fereastraEveniment->CalculeazaRaspuns();
}

void Ico_Oameni::ShowJourney() {
  const ColonyState& state = manager_.state;
  // Not hidden, which would stop this component.
  teamIcon_.style.opacity = state.suntExploratoriLookoutPost ? 1 : 0;
  butonCheamaInapoi.SetActive(CanRecall() && !state.destinatieMisiune.empty());
  journey.panel.SetActive(state.suntPlecatiInMisiune);
  I18n::Write(*journey.stage, StageKey(state));
  journey.daysLeft->text = FormatGeneral(state.zilePanaLaDestinatie);
  journey.daysLeft->parent()->SetActive(state.zilePanaLaDestinatie > 0);
  AdaugaZileDeMisiuneResurse();
}

void Ico_Oameni::AdaugaZileDeMisiuneResurse() {
  const ColonyState& state = manager_.state;
  const float days = state.nrZileResurseNecesareMisiune;
  textZileMisiuneAsigurate->text = FormatGeneral(days);
  if (!state.suntExploratoriLookoutPost) {
    advice.Say("map.no_team", advice.bad);
  } else if (state.suntPlecatiInMisiune) {
    advice.Tell(RiskOf(days, state.zilePanaLaDestinatie, state.seIntorcDinMisiune ? 0 : state.zileDeMisiune));
  } else {
    advice.TellForTrip(days, ChosenOneWayDays());
  }
}

}  // namespace dustwell
