#include "scenes/facilities/resource_picker.h"

#include <fmt/core.h>

namespace dustwell {
namespace {

Node ChoiceTile(const PickerChoice& choice) {
  const Node words = Column({Heading(fmt::format("resource.{}", choice.slug)), choice.note}).Gap(2).Grow();
  return Dismissing(Tile({Row({Icon(choice.slug, 40), words}).Gap(kGap)}).Pad(kGap, 4).Height(72).Does(choice.choose));
}

}  // namespace

Node ResourcePicker(std::string_view titleKey, const std::vector<PickerChoice>& choices) {
  Node grid = Grid(3).Gap(kGap);
  for (const PickerChoice& choice : choices) grid.Add(ChoiceTile(choice));
  // Low, so that the tile tapped does not lie over the order button that the choice may bring up.
  return ModalUnderStocks(
             Dialog(580, Title(titleKey), Dismissing(IconButton("close"), "ClosePicker"), {grid}).Anchor(kBottom))
      .Hidden();
}

}  // namespace dustwell
