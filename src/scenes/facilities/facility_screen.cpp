#include "scenes/facilities/facility_screen.h"

namespace dustwell {

Node FacilityWindow(float width, Node title, Action close, Nodes content) {
  return ModalUnderStocks(
      Dialog(width, std::move(title), IconButton("close").Does(std::move(close)), std::move(content))
          .Pad(12, 10)
          .Gap(6));
}

Node ChosenFrame() {
  return Stack().Radius(8).Hidden().With([](Widget& frame) { Highlight(frame, true); });
}

}  // namespace dustwell
