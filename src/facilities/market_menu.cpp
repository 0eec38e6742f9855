/*
 * Runs a barter: a side is asked for, a good fills it, and plus and minus set the amount to sell.
 * Placing the order writes a code and an amount into the colony's state, pays at once and clears
 * the choices; while that code is nonzero, no other order goes through. Each change ends in
 * Refresh, which redraws from the state and also works out the repair price that a later repair
 * charges. The two checks give no refusal when there is nothing to order or repair, so the actions
 * test that case themselves.
 */
#include "facilities/market_menu.h"

#include "core/building_slots.h"
#include "platform/base/numbers.h"
#include "shell/i18n.h"

namespace dustwell {
namespace {

constexpr Cost kFullRepair{{Resource::Planks, 70}, {Resource::Tools, 65}, {Resource::Sand, 85}};

Sprite PictureOf(const TradeGood* good) { return good ? IconOf(good->resource) : Sprite(); }

}  // namespace

// Keeps a pointer to the member itself, so that Choose fills the right side without knowing which
// it is. Asking again for either side also sets the offer back to 0.
void MARKETmeniu::Pick(Choice& side) {
  cumpara1vinde2_ = &side;
  side = nullptr;
  numarResurseVandute_ = 0;
  widgets.meniuMarketResurse.Show();
  Refresh();
}

void MARKETmeniu::Choose(const TradeGood& good) {
  if (cumpara1vinde2_) *cumpara1vinde2_ = &good;
  Refresh();
}

void MARKETmeniu::PlusResursa() {
  if (sold_) resursaDeVerificat_ = Stock(state_, sold_->resource);
  numarResurseVandute_ = RaisedOffer(numarResurseVandute_, resursaDeVerificat_);
  Refresh();
}

void MARKETmeniu::MinusResursa() {
  numarResurseVandute_ = LoweredOffer(numarResurseVandute_);
  Refresh();
}

Refusal MARKETmeniu::OrderRefusal() const {
  // The advice under the order says what it lacks.
  if (!OrderPending() && (!CanPayFee() || !OrderIsSound())) return AdviceKey();
  return std::nullopt;
}

void MARKETmeniu::PlaseazaComanda() {
  if (OrderPending() || OrderRefusal()) return;

  // Both values come from the choices and the offer, so they are written before those are cleared;
  // afterwards BoughtAmount would give 0.
  state_.tipResursaCumparata = InfoOf(bought_->resource).marketCode;
  state_.cantitateResursaCumparata = BoughtAmount();
  Pay(state_, {{sold_->resource, numarResurseVandute_}, kMarketFee});

  bought_ = sold_ = nullptr;
  numarResurseVandute_ = 0;
  Refresh();
}

Refusal MARKETmeniu::RepairRefusal() const {
  if (!NeedsRepair()) return std::nullopt;
  return RefusalToPay(state_, nrResursa_, kMarketRepairThreshold);
}

void MARKETmeniu::ReparaCladireMarket() {
  if (!NeedsRepair() || RepairRefusal()) return;
  manager_.Play(Sound::SoundBuild);
  Pay(state_, nrResursa_);
  state_.viataCladireMarket = kFullCondition;
  Refresh();
}

float MARKETmeniu::BoughtAmount() const {
  // The worth paid equals the worth received: 10 planks at level 3 buy 30 / 4 = 7.5 tools.
  return sold_ && bought_ ? numarResurseVandute_ * sold_->marketLevel / bought_->marketLevel : 0;
}

bool MARKETmeniu::CanPayFee() const { return CanAfford(state_, {kMarketFee}, Threshold::AtLeastCost); }

bool MARKETmeniu::OrderIsSound() const {
  // BoughtAmount is 0 until both sides are chosen, which ends the test before sold_ is read. With
  // 40 in stock an offer of 39 passes and 40 does not, although plus climbs that far.
  return BoughtAmount() > 0 && numarResurseVandute_ < Stock(state_, sold_->resource);
}

bool MARKETmeniu::NeedsRepair() const { return state_.viataCladireMarket < kRepairCondition; }

// The first lack found is the one named. By the last line both goods and an amount are there, so
// only the stock can still be in the way.
std::string_view MARKETmeniu::AdviceKey() const {
  if (!CanPayFee()) return "market.advice.energy";
  if (!sold_ || !bought_) return "market.advice.choose";
  if (numarResurseVandute_ == 0) return "trade.advice.amount";
  return OrderIsSound() ? "market.advice.delivery" : "market.advice.whole_stock";
}

void MARKETmeniu::Refresh() {
  ShowTrade();
  ShowPendingOrder();
  ShowCondition();
}

void MARKETmeniu::ShowTrade() const {
  widgets.imgResurseVandute->sprite = PictureOf(sold_);
  widgets.imgResurseCumparate->sprite = PictureOf(bought_);
  widgets.txtResurseVandute->text = FormatF0(numarResurseVandute_);
  // The order brings the amount unrounded, so the offer shows its decimals as the pending order will.
  widgets.txtResurseCumparate->text = FormatAmount(BoughtAmount());

  I18n::Write(*widgets.advice, AdviceKey());
  widgets.advice->SetActive(!OrderPending());
  widgets.btnPlaseazaComanda->SetActive(!OrderPending() && CanPayFee());
  widgets.BTN_spreCurent.SetActive(!OrderPending() && !CanPayFee());
  ShowAvailable(*widgets.btnPlaseazaComanda, OrderIsSound());
  ShowPaymentSteps();
}

void MARKETmeniu::ShowPaymentSteps() const {
  // The stock that the next plus will be held to, as `PlusResursa` reads it.
  ShowSteps(widgets, numarResurseVandute_, sold_ ? Stock(state_, sold_->resource) : resursaDeVerificat_);
}

void MARKETmeniu::ShowPendingOrder() const {
  const std::optional<Resource> ordered = ResourceOfMarketCode(state_.tipResursaCumparata);
  widgets.txtMesajPlasareIndisponibila.SetActive(ordered.has_value());
  // The old picture and amount stay as they are, since the message that holds them is hidden.
  if (!ordered) return;
  widgets.pendingGoods->sprite = IconOf(*ordered);
  // What the caravan brings is not rounded, so the order shows its decimals.
  widgets.pendingAmount->text = "+" + FormatAmount(state_.cantitateResursaCumparata);
}

void MARKETmeniu::ShowCondition() {
  const float condition = state_.viataCladireMarket;
  widgets.viataCladSlider->value = condition;
  widgets.conditionFigure->text = ConditionFigure(condition);
  widgets.deReparat.SetActive(NeedsRepair());
  nrResursa_ = RepairPrice(kFullRepair, condition);
  widgets.showRepairPrice(nrResursa_);
}

void OpenMarketMeniu::OnTap() {
  if (manager_.TryOpenMenu()) menu_.Open();
}

}  // namespace dustwell
