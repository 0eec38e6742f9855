/*
 * Supplies the parts of a trade window: the goods slot, the two sides of the deal, and the line
 * with the advice and buttons. The nodes bind their labels, pictures and buttons into the caller's
 * `TradeWidgets`, while the taps go to the caller's `TradeActions`.
 */
#include "scenes/facilities/trade_parts.h"

#include "scenes/facilities/facility_screen.h"

namespace dustwell {
namespace {

// Two sides take 380 of the window's 560, and the picture between them gets what the gaps and
// padding leave of the other 180.
constexpr float kSideWidth = 190;

/// Shows a placeholder for as long as a picture is empty.
class EmptyPictureMark final : public Component {
 public:
  explicit EmptyPictureMark(const Image& picture) : picture_(picture) {}

  // Checked at each render, so whoever changes the sprite need not tell the placeholder.
  void Render() override { object().Get<Widget>()->style.opacity = picture_.sprite.empty() ? 1 : 0; }

 private:
  const Image& picture_;
};

Node TradeSide(std::string_view key, Node goods, Node amount) {
  return Well({Heading(key).Centered(), std::move(goods), std::move(amount)})
      .AlignItems(Align::Center)
      .Pad(kGap)
      .Gap(6)
      .Width(kSideWidth);
}

/// A stepper whose buttons say how much their next tap adds or takes, since the step grows with the offer.
Node PaymentStepper(TradeWidgets& view, const TradeActions& actions) {
  const auto step = [](Label*& label, const Action& action) {
    return ButtonOf({Number().FontSize(18).Centered().Bind(label)}).Pad(0).Size(kTapSize).Does(action);
  };
  return Row({step(view.payLess, actions.payLess), LargeFigure(view.txtResurseVandute),
              step(view.payMore, actions.payMore)})
      .Gap(4);
}

}  // namespace

Node GoodsSlot(Image*& picture) {
  // The pointer is captured by reference because it is set only when the picture is built. The
  // picture therefore stands before the mark in the tile.
  const Node mark = Number("?").FontSize(34).Ink(palette::kAccent).Anchor(kCenter).With([&picture](Widget& built) {
    built.object().Add<EmptyPictureMark>(*picture);
  });
  return Tile({Picture().Size(kGoodsSide).Anchor(kCenter).Bind(picture), mark})
      .Flows(Flow::Stack)
      .Size(kSlotSide)
      .Fill(palette::kPanel);
}

Node TradeSides(TradeWidgets& view, Sprite emblem, const TradeActions& actions, Node payment) {
  const Node between = Column({Picture(std::move(emblem)).Size(116), Icon("exchange", 30).Tint(palette::kAccent)})
                           .AlignItems(Align::Center)
                           .Grow();
  return Row({TradeSide("trade.get", GoodsSlot(view.imgResurseCumparate).Does(actions.pickGoods),
                        LargeFigure(view.txtResurseCumparate)),
              between, TradeSide("trade.pay", std::move(payment), PaymentStepper(view, actions))})
      .Gap(kGap);
}

Node OrderLine(TradeWidgets& view, Node orderButton, GameManager& manager) {
  // The advice takes the spare width, which keeps either button at the right, as wide as the
  // paying side.
  return Row({Text().Grow().Bind(view.advice), orderButton.Width(kSideWidth).Bind(view.btnPlaseazaComanda),
              GetEnergyButton(manager).Width(kSideWidth).Bind(view.BTN_spreCurent)})
      .Gap(kGap)
      .MinSize(0, 58);
}

}  // namespace dustwell
