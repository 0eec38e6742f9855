// What the player orders on the big map: a destination, the departure and the recall.

#include <fmt/core.h>

#include "expeditions/big_map.h"
#include "expeditions/supplies_panel.h"
#include "platform/base/numbers.h"
#include "shell/i18n.h"

namespace dustwell {
namespace {

// ButonColonie passes this as the chosen name and relies on FindDestination finding no place
// called so. The null result is what ShowSelection reads as the colony, so a destination must not
// take this name.
constexpr std::string_view kOurColony = "Our Colony";
/// Up to this destination a button asks the colony whether it has been visited; the later ones go by `aFostLa_`.
constexpr int kLastCheckedDestination = 4;

// Reads the amounts last confirmed in the supplies panel, not the days currently shown there. The
// affordability check and the payment both come through here, so they use the same figures.
Cost ConfirmedSupplies(const ColonyState& state) {
  return {{Resource::Water, state.resurseApaNecesareMisiune}, {Resource::Meals, state.resurseMancareNecesareMisiune}};
}

// A null destination stands for the colony, and only then does `backHome` matter. A place three
// days away shows "6", the days there and back.
void Describe(const PlaceCard& card, const Destination* destination, bool backHome) {
  const std::string_view slug = destination ? destination->slug : kColonySlug;
  I18n::Write(*card.nume, fmt::format("destination.{}.name", slug));
  I18n::Write(*card.descriere, fmt::format("destination.{}.text", slug));
  card.imagineMisiune->sprite = fmt::format("expedition/place_{}", slug);
  card.roundTripCaption.SetActive(destination != nullptr);
  card.textZileMisiune->text =
      destination ? FormatGeneral(2 * destination->oneWayDays) : I18n::Text(backHome ? "map.back_home" : "map.here");
}

}  // namespace

void Ico_Oameni::Choose(const Destination& destination) {
  const ColonyState& state = manager_.state;
  const int number = destination.number;
  // Numbers 1 to 4 look in the colony's state, 5 and above in `aFostLa_`. A visited place leaves
  // the earlier selection as it was but hides the departure button, which also makes
  // ChosenOneWayDays return 0.
  if (number <= kLastCheckedDestination ? state.misiuneCompleta[number] : aFostLa_[number]) {
    butonPornesteMisiune->Hide();
    return;
  }
  suntPlecatiInMisiune_ = state.suntPlecatiInMisiune;
  if (suntPlecatiInMisiune_) return;
  butonPornesteMisiune->Show();
  Select(destination.name, destination.oneWayDays);
}

void Ico_Oameni::ButonColonie() {
  if (!suntPlecatiInMisiune_) Select(kOurColony, 0);
}

float Ico_Oameni::ChosenOneWayDays() const {
  // Only a place that the team can set out for is on offer.
  return butonPornesteMisiune->active() ? zilePanaLaDestinatie_ : 0;
}

void Ico_Oameni::Select(std::string_view name, float days) {
  // The fields are set first because ShowSelection reads both the name and this flag.
  backHome_ = false;
  destinatieMisiune_ = name;
  zilePanaLaDestinatie_ = days;
  ShowSelection();
  AdaugaZileDeMisiuneResurse();
}

void Ico_Oameni::ShowSelection() {
  const Destination* chosen = FindDestination(destinatieMisiune_);
  for (const Destination& destination : kDestinations) {
    // Compares addresses, so FindDestination has to return a pointer into `kDestinations` itself.
    places[destination.number].imgDrum.SetActive(&destination == chosen);
    places[destination.number].dest.SetActive(&destination == chosen);
  }
  destOurColony.SetActive(!chosen);
  // This only dims the button. A tap with the colony selected is turned away in
  // BTNpleacaInMisiune.
  butonPornesteMisiune->style.opacity = chosen ? 1 : kIdleButtonOpacity;
  Describe(card, chosen, backHome_);
}

void Ico_Oameni::BTNpleacaInMisiune() {
  const ColonyState& state = manager_.state;
  if (!state.suntExploratoriLookoutPost) {
    scrisAtentionareNuEEchipa.Show();
    return;
  }
  if (state.suntPlecatiInMisiune || !FindDestination(destinatieMisiune_)) return;

  if (CanAfford(state, ConfirmedSupplies(state), Threshold::AboveCost)) {
    Depart();
  } else {
    fereastraPregatesteResurse.Show();
  }
  suppliesPanel->AuPlecatInMisiune();
}

void Ico_Oameni::Depart() {
  ColonyState& state = manager_.state;
  Pay(state, ConfirmedSupplies(state));
  state.destinatieMisiune = destinatieMisiune_;
  // Both start equal. The first keeps the length of the trip, and its difference from the days
  // left tells a recall how far the team has come.
  state.zileDeMisiune = state.zilePanaLaDestinatie = zilePanaLaDestinatie_;
  state.suntPlecatiInMisiune = true;
  state.seIntorcDinMisiune = false;
  RefreshHartaMare();
}

bool Ico_Oameni::CanRecall() const {
  const ColonyState& state = manager_.state;
  return state.suntPlecatiInMisiune && !state.seIntorcDinMisiune && !state.suntEvenimenteMisiune;
}

void Ico_Oameni::BTNcheamaInapoiDinMisiune() {
  if (!CanRecall()) return;
  ColonyState& state = manager_.state;
  // On a 6-day trip with 4 days left this gives 2, which becomes the days left on the way home. It
  // is worked out before ClearExpedition can run.
  const float daysTravelled = state.zileDeMisiune - state.zilePanaLaDestinatie;
  destinatieMisiune_ = state.destinatieMisiune;
  if (state.zilePanaLaDestinatie == 0) {
    ClearExpedition(state);  // From its destination, the team is home at once.
    butonPornesteMisiune->Show();
  }
  state.zilePanaLaDestinatie = zilePanaLaDestinatie_ = daysTravelled;
  state.seIntorcDinMisiune = true;
  RefreshHartaMare();
}

}  // namespace dustwell
