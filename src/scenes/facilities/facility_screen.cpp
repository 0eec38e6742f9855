#include "scenes/facilities/facility_screen.h"

namespace dustwell {

Node FacilityWindow(float width, Node title, Action close, Nodes content) {
  constexpr float kStocksBarHeight = 34;
  const Node dialog =
      Dialog(width, std::move(title), IconButton("close").Does(std::move(close)), std::move(content)).Pad(10).Gap(6);
  return Undimmed(Column({Stack().Height(kStocksBarHeight), Stack({dialog}).Grow()}));
}

Node ChosenFrame() {
  return Stack().Radius(8).Hidden().With([](Widget& frame) { Highlight(frame, true); });
}

}  // namespace dustwell
