#pragma once

#include "core/switchable.h"
#include "platform/ui/widgets.h"

namespace dustwell {

/// What the market and the energy exchange both show of the order that is being put together.
struct TradeWidgets {
  Switchable meniuMarketResurse;         ///< The resource picker.
  Image* imgResurseCumparate = nullptr;  ///< What is bought.
  Label* txtResurseCumparate = nullptr;  ///< How much is bought.
  Label* txtResurseVandute = nullptr;    ///< How much is paid.
  Label* payLess = nullptr;              ///< On the minus button: what its next tap takes off the payment.
  Label* payMore = nullptr;              ///< On the plus button: what its next tap adds.
  Widget* btnPlaseazaComanda = nullptr;  ///< The order button.
  Switchable BTN_spreCurent;             ///< Leads to more energy, in its place while that is short.
  Label* advice = nullptr;               ///< What the order still lacks, or how it will arrive.
};

}  // namespace dustwell
