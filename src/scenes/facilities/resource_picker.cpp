#include "scenes/facilities/resource_picker.h"

#include <fmt/core.h>

namespace dustwell {
namespace {

constexpr float kSlotSide = 72;
constexpr float kGoodsSide = 52;

/// Shows a placeholder for as long as a picture is empty.
class EmptyPictureMark final : public Component {
 public:
  explicit EmptyPictureMark(const Image& picture) : picture_(picture) {}

  void Render() override { object().Get<Widget>()->style.opacity = picture_.sprite.empty() ? 1 : 0; }

 private:
  const Image& picture_;
};

Node ChoiceTile(const PickerChoice& choice) {
  const Node words = Column({Heading(fmt::format("resource.{}", choice.slug)), choice.note}).Gap(2).Grow();
  return Dismissing(Tile({Row({Icon(choice.slug, 40), words}).Gap(kGap)}).Pad(kGap, 4).Height(72).Does(choice.choose));
}

}  // namespace

Node ResourcePicker(std::string_view titleKey, const std::vector<PickerChoice>& choices) {
  Node grid = Grid(3).Gap(kGap);
  for (const PickerChoice& choice : choices) grid.Add(ChoiceTile(choice));
  return ModalUnderStocks(Dialog(580, Title(titleKey), Dismissing(IconButton("close"), "ClosePicker"), {grid}))
      .Hidden();
}

Node GoodsSlot(Image*& picture) {
  const Node mark = Number("?").FontSize(34).Ink(palette::kAccent).Anchor(kCenter).With([&picture](Widget& built) {
    built.object().Add<EmptyPictureMark>(*picture);
  });
  return Tile({Picture().Size(kGoodsSide).Anchor(kCenter).Bind(picture), mark})
      .Flows(Flow::Stack)
      .Size(kSlotSide)
      .Fill(palette::kPanel);
}

Node TradeSide(std::string_view key, Node goods, Node amount) {
  return Well({Heading(key).Centered(), std::move(goods), std::move(amount)})
      .AlignItems(Align::Center)
      .Pad(kGap)
      .Gap(6);
}

Node TradeFigure(Label*& figure) { return Number("0").FontSize(24).Centered().Size(64, kTapSize).Bind(figure); }

Node OfferStepper(Action minus, Label*& figure, Action plus) {
  return Row({IconButton("minus").Does(std::move(minus)), TradeFigure(figure),
              IconButton("plus").Does(std::move(plus))})
      .Gap(4);
}

}  // namespace dustwell
