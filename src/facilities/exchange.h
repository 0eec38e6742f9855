#pragma once

#include "facilities/facility_menu.h"
#include "facilities/trade_goods.h"
#include "facilities/trade_widgets.h"
#include "platform/ui/action.h"

namespace dustwell {

inline constexpr float kEnergyPerColonist = 25;

struct ExchangeWidgets : TradeWidgets {
  Label* energy = nullptr;  ///< How much there is to offer.
};

/// The energy exchange: energy turned into goods or colonists, at once and at fixed rates. An unfinished order is
/// kept while it is closed.
class EnergieResurse final : public FacilityMenu {
 public:
  using FacilityMenu::FacilityMenu;

  ExchangeWidgets widgets;

  void btnCumpara();  ///< Starts a new order, with the picker.
  void Choose(const TradeGood& good);
  void btnOameni();                  ///< Chooses colonists.
  void PlusResursa();                ///< Raises the offer.
  void MinusResursa();               ///< Lowers it.
  void PlaseazaComanda();            ///< Carries out the order.
  void InchideMeniul() { Close(); }  ///< Closes the exchange.
  Refusal OrderRefusal() const;      ///< The order's check.

 private:
  struct Order {
    const TradeGood* good = nullptr;
    bool colonists = false;
    float numarResurseVandute = 0;  ///< The energy offered.

    float BoughtAmount() const;
    Cost Price() const { return {{Resource::Energy, numarResurseVandute}}; }
    Sprite Picture() const;
  };

  bool HasEnergy() const { return state_.Rcurent > 0; }
  /// The energy may have been spent since it was offered.
  bool CanPay() const { return CanAfford(state_, order_.Price(), Threshold::AboveCostLessOne); }
  bool OrderIsSound() const { return order_.BoughtAmount() > 0 && CanPay(); }
  std::string_view AdviceKey() const;
  void ShowPaymentSteps() const;
  void Refresh() override;

  Order order_;
};

// What the buttons put at stake.
template <>
inline constexpr Stake kStakeOf<&EnergieResurse::PlaseazaComanda> = Stake::Costs;
template <>
inline constexpr auto kCheckOf<&EnergieResurse::PlaseazaComanda> = &EnergieResurse::OrderRefusal;

}  // namespace dustwell
