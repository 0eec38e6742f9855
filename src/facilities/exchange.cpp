/*
 * Builds an order step by step and carries it out against the colony's stocks. btnCumpara empties
 * the order, a choice of good or colonists sets what is bought, and the plus and minus buttons set
 * the energy offered. Each step ends in Refresh, which derives the amount, advice and buttons from
 * the order and the energy in stock.
 */
#include "facilities/exchange.h"

#include <algorithm>

#include "platform/base/numbers.h"
#include "shell/i18n.h"

namespace dustwell {
namespace {

constexpr float kMostColonistsPerOrder = 10;

}  // namespace

float EnergieResurse::Order::BoughtAmount() const {
  // Only whole colonists count: 60 energy buys 2 (60 / 25 = 2.4), while 300 would buy 12 and is
  // held to 10.
  if (colonists) return std::min(std::floor(numarResurseVandute / kEnergyPerColonist), kMostColonistsPerOrder);
  return good ? numarResurseVandute * good->perEnergy : 0;
}

Sprite EnergieResurse::Order::Picture() const {
  if (colonists) return "icons/colonists";
  return good ? IconOf(good->resource) : Sprite();
}

void EnergieResurse::btnCumpara() {
  widgets.meniuMarketResurse.Show();
  order_ = {};
  Refresh();
}

void EnergieResurse::Choose(const TradeGood& good) {
  order_.good = &good;
  // BoughtAmount and Picture look at this flag first, so left set it would hide the good. The
  // energy offered survives a change of choice.
  order_.colonists = false;
  Refresh();
}

void EnergieResurse::btnOameni() {
  order_.good = nullptr;
  order_.colonists = true;
  Refresh();
}

void EnergieResurse::PlusResursa() {
  order_.numarResurseVandute = RaisedOffer(order_.numarResurseVandute, state_.Rcurent);
  Refresh();
}

void EnergieResurse::MinusResursa() {
  order_.numarResurseVandute = LoweredOffer(order_.numarResurseVandute);
  Refresh();
}

Refusal EnergieResurse::OrderRefusal() const {
  // The advice under the order says what it lacks.
  if (!OrderIsSound()) return AdviceKey();
  return std::nullopt;
}

void EnergieResurse::PlaseazaComanda() {
  // Past this point something is bought, which without colonists takes a chosen good, so
  // order_.good isn't null below.
  if (OrderRefusal()) return;

  if (order_.colonists) {
    manager_.AddColonists(HeadCount(order_.BoughtAmount()), kNewcomersPoint);
    manager_.Post(Message::Newcomers);
  } else {
    Stock(state_, order_.good->resource) += order_.BoughtAmount();
  }
  // The price comes from the order, so payment must precede the reset.
  Pay(state_, order_.Price());
  order_ = {};
  Refresh();
}

void EnergieResurse::ShowPaymentSteps() const { ShowSteps(widgets, order_.numarResurseVandute, state_.Rcurent); }

std::string_view EnergieResurse::AdviceKey() const {
  if (!HasEnergy() || !CanPay()) return "exchange.advice.energy";
  if (order_.colonists) return "exchange.advice.colonists";
  if (!order_.good) return "exchange.advice.choose";
  // Payment was settled above, so an order that is unsound here is one that buys nothing.
  return OrderIsSound() ? "exchange.advice.delivery" : "trade.advice.amount";
}

void EnergieResurse::Refresh() {
  widgets.imgResurseCumparate->sprite = order_.Picture();
  widgets.txtResurseCumparate->text = FormatF0(order_.BoughtAmount());
  widgets.txtResurseVandute->text = FormatF0(order_.numarResurseVandute);
  widgets.energy->text = FormatF0(state_.Rcurent);

  I18n::Write(*widgets.advice, AdviceKey());
  widgets.btnPlaseazaComanda->SetActive(HasEnergy());
  widgets.BTN_spreCurent.SetActive(!HasEnergy());
  ShowAvailable(*widgets.btnPlaseazaComanda, OrderIsSound());
  ShowPaymentSteps();
}

}  // namespace dustwell
