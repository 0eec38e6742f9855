#include "scenes/construction/building_card.h"

#include <fmt/core.h>

#include "platform/base/numbers.h"
#include "scenes/colony/buildings.h"
#include "scenes/common/theme.h"

namespace dustwell {
namespace {

/// Colours one figure of a price by whether the colony has that much.
class ShortageInk final : public Component {
 public:
  ShortageInk(Label& figure, Amount amount, Threshold threshold, const ColonyState& state)
      : figure_(figure), cost_{amount}, threshold_(threshold), state_(state) {}

  void Render() override { figure_.color = CanAfford(state_, cost_, threshold_) ? palette::kText : palette::kBad; }

 private:
  Label& figure_;
  Cost cost_;
  Threshold threshold_;
  const ColonyState& state_;
};

Node LivePrice(const BuildingInfo& info, const ColonyState& state) {
  Node price = Row().Gap(5);
  for (const Amount amount : info.cost) {
    const Node figure =
        Number(FormatGeneral(amount.quantity)).FontSize(14).With<Label>([amount, &info, &state](Label& label) {
          label.object().Add<ShortageInk>(label, amount, info.threshold, state);
        });
    price.Add(Row({Picture(IconOf(amount.resource)).Size(20), figure}).Gap(2));
  }
  return price;
}

}  // namespace

Node CardFace(Node picture, Nodes lines) {
  return Row({std::move(picture), Column(std::move(lines)).Gap(2).Grow()}).Gap(6);
}

Node BuildingSummary(BuildingType type, const ColonyState& state) {
  const BuildingInfo& info = InfoOf(type);
  return CardFace(Picture(PictureOf(type)).Size(66, 80),
                  {Heading(fmt::format("building.{}", info.slug)), Caption(fmt::format("build.about.{}", info.slug)),
                   LivePrice(info, state)});
}

}  // namespace dustwell
