#include "facilities/exchange.h"

#include <algorithm>

#include "platform/base/numbers.h"

namespace dustwell {
namespace {

constexpr float kRefreshSeconds = 1;
constexpr float kMostColonistsPerOrder = 10;

}  // namespace

float EnergieResurse::Order::BoughtAmount() const {
  if (colonists) return std::min(std::floor(numarResurseVandute / kEnergyPerColonist), kMostColonistsPerOrder);
  return good ? numarResurseVandute * good->perEnergy : 0;
}

void EnergieResurse::Update(float dt) {
  timpCronometru_ += dt;
  if (timpCronometru_ < kRefreshSeconds) return;
  ShowButtons();
  timpCronometru_ = 0;
}

void EnergieResurse::Open() {
  manager_.DeschideMeniu();
  canvasMeniuCladireMARKET->SetEnabled(true);
  SetEnabled(true);
  ShowButtons();
}

void EnergieResurse::InchideMeniul() {
  manager_.state.esteDeschisMeniu = false;
  canvasMeniuCladireMARKET->SetEnabled(false);
  SetEnabled(false);
}

void EnergieResurse::btnCumpara() {
  meniuMarketResurse.Show();
  Reset();
}

void EnergieResurse::Choose(const TradeGood& good, Sprite picture) {
  order_.good = &good;
  order_.colonists = false;
  imgResurseCumparate->sprite = std::move(picture);
  ShowAmounts();
}

void EnergieResurse::ChooseColonists(Sprite picture) {
  order_.good = nullptr;
  order_.colonists = true;
  imgResurseCumparate->sprite = std::move(picture);
  ShowAmounts();
}

void EnergieResurse::PlusResursa() {
  order_.numarResurseVandute = RaisedOffer(order_.numarResurseVandute, manager_.state.Rcurent);
  ShowAmounts();
}

void EnergieResurse::MinusResursa() {
  order_.numarResurseVandute = LoweredOffer(order_.numarResurseVandute);
  ShowAmounts();
}

void EnergieResurse::PlaseazaComanda() {
  ColonyState& state = manager_.state;
  const float amount = order_.BoughtAmount();
  const Cost offer{{Resource::Energy, order_.numarResurseVandute}};
  // The order outlives the window, so the energy may have been spent since it was offered.
  if (amount == 0 || !CanAfford(state, offer, Threshold::AboveCostLessOne)) return;

  if (order_.colonists) {
    manager_.AddColonists(HeadCount(amount), kNewcomersPoint);
    manager_.Post(Message::Newcomers);
  } else {
    Stock(state, order_.good->resource) += amount;
  }
  Pay(state, offer);
  Reset();
}

void EnergieResurse::Reset() {
  order_ = {};
  imgResurseCumparate->sprite.clear();
  ShowAmounts();
}

void EnergieResurse::ShowAmounts() {
  txtResurseVandute->text = FormatF0(order_.numarResurseVandute);
  txtResurseCumparate->text = FormatF0(order_.BoughtAmount());
}

void EnergieResurse::ShowButtons() {
  const bool hasEnergy = manager_.state.Rcurent > 0;
  btnPlaseazaComanda.SetActive(hasEnergy);
  BTN_spreCurent.SetActive(!hasEnergy);
}

}  // namespace dustwell
