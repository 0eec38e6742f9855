#pragma once

#include "core/game_manager.h"
#include "facilities/trade_goods.h"
#include "platform/ui/widgets.h"

namespace dustwell {

/// The energy exchange: energy turned into goods or colonists, at once and at fixed rates.
class EnergieResurse final : public Component {
 public:
  static constexpr float kEnergyPerColonist = 25;

  Canvas* canvasMeniuCladireMARKET = nullptr;  ///< The exchange's own canvas.
  Switchable meniuMarketResurse;               ///< The picker of what to buy.
  Image* imgResurseCumparate = nullptr;        ///< What is bought.
  Label* txtResurseCumparate = nullptr;        ///< How much of it.
  Label* txtResurseVandute = nullptr;          ///< The energy offered.
  Switchable btnPlaseazaComanda;               ///< Order button.
  Switchable BTN_spreCurent;                   ///< Go-to-energy button, in its place while there is none.

  explicit EnergieResurse(GameManager& manager) : manager_(manager) {}

  void Update(float dt) override;

  /// Takes the menu lock and shows the exchange, with the order as it was left.
  void Open();
  void InchideMeniul();  ///< Closes it.

  void btnCumpara();  ///< Starts a new order, with the picker.
  void Choose(const TradeGood& good, Sprite picture);
  void ChooseColonists(Sprite picture);
  void PlusResursa();      ///< Raises the offer.
  void MinusResursa();     ///< Lowers it.
  void PlaseazaComanda();  ///< Carries out the order.

 private:
  struct Order {
    const TradeGood* good = nullptr;
    bool colonists = false;
    float numarResurseVandute = 0;  ///< The energy offered.

    float BoughtAmount() const;
  };

  void Reset();
  void ShowAmounts();
  void ShowButtons();

  GameManager& manager_;
  Order order_;
  float timpCronometru_ = 0;  ///< Seconds since the buttons were refreshed.
};

}  // namespace dustwell
