#pragma once

#include <functional>

#include "facilities/facility_menu.h"
#include "facilities/trade_goods.h"
#include "facilities/trade_widgets.h"
#include "platform/ui/action.h"

namespace dustwell {

inline constexpr Amount kMarketFee{Resource::Energy, 1};
inline constexpr Threshold kMarketRepairThreshold = Threshold::AboveCost;

struct MarketWidgets : TradeWidgets {
  Image* imgResurseVandute = nullptr;  ///< What is sold.

  Switchable txtMesajPlasareIndisponibila;  ///< Says that an order is pending; holds the next two.
  Image* pendingGoods = nullptr;
  Label* pendingAmount = nullptr;

  Slider* viataCladSlider = nullptr;  ///< The condition.
  Label* conditionFigure = nullptr;
  Switchable deReparat;  ///< The offer of a repair.
  std::function<void(const Cost&)> showRepairPrice;
};

/// The market's menu. It barters one resource for another, paid now and delivered by the caravan, and repairs the
/// market.
class MARKETmeniu final : public FacilityMenu {
 public:
  using FacilityMenu::FacilityMenu;

  MarketWidgets widgets;

  void btnCumpara() { Pick(bought_); }  ///< Asks what to buy.
  void btnVinde() { Pick(sold_); }      ///< Asks what to sell.
  /// Answers whichever of the two was asked last.
  void Choose(const TradeGood& good);
  void PlusResursa();                ///< Sells more.
  void MinusResursa();               ///< Sells less.
  void PlaseazaComanda();            ///< Places the order.
  void ReparaCladireMarket();        ///< Repairs the market.
  void InchideMeniul() { Close(); }  ///< Closes the menu.

  Refusal OrderRefusal() const;   ///< The order's check.
  Refusal RepairRefusal() const;  ///< The repair's check.

 private:
  using Choice = const TradeGood*;

  void Pick(Choice& side);
  float BoughtAmount() const;
  bool OrderPending() const { return state_.tipResursaCumparata != 0; }
  bool CanPayFee() const;
  bool OrderIsSound() const;
  bool NeedsRepair() const;
  std::string_view AdviceKey() const;

  void Refresh() override;
  void ShowTrade() const;
  void ShowPaymentSteps() const;
  void ShowPendingOrder() const;
  void ShowCondition();

  Choice bought_ = nullptr;
  Choice sold_ = nullptr;
  Choice* cumpara1vinde2_ = nullptr;  ///< Which of the two the picker fills.
  float numarResurseVandute_ = 0;     ///< The amount sold.
  float resursaDeVerificat_ = 0;      ///< The sold resource's stock, as last read.
  Cost nrResursa_;                    ///< The price of a repair, as shown.
};

/// Makes a tap on the market open its menu.
class OpenMarketMeniu final : public Component {
 public:
  OpenMarketMeniu(GameManager& manager, MARKETmeniu& menu) : manager_(manager), menu_(menu) {}

  void OnTap() override;

 private:
  GameManager& manager_;
  MARKETmeniu& menu_;
};

// What the buttons put at stake.
template <>
inline constexpr Stake kStakeOf<&MARKETmeniu::PlaseazaComanda> = Stake::Costs;
template <>
inline constexpr Stake kStakeOf<&MARKETmeniu::ReparaCladireMarket> = Stake::Costs;

// Their checks.
template <>
inline constexpr auto kCheckOf<&MARKETmeniu::PlaseazaComanda> = &MARKETmeniu::OrderRefusal;
template <>
inline constexpr auto kCheckOf<&MARKETmeniu::ReparaCladireMarket> = &MARKETmeniu::RepairRefusal;

}  // namespace dustwell
