/*
 * Holds the parts that the facility windows share: the dialog frame, the stepper, the button to
 * the energy panel and the frame of a chosen tile.
 */
#include "scenes/facilities/facility_screen.h"

namespace dustwell {

Node FacilityWindow(float width, Node title, Action close, Nodes content) {
  return ModalUnderStocks(
      Dialog(width, std::move(title), IconButton("close").Does(std::move(close)), std::move(content))
          .Pad(12, 10)
          .Gap(6));
}

Node LargeFigure(Label*& figure) { return Number().FontSize(24).Centered().Size(64, kTapSize).Bind(figure); }

Node Stepper(Action minus, Label*& figure, Action plus) {
  return Row({IconButton("minus").Does(std::move(minus)), LargeFigure(figure),
              IconButton("plus").Does(std::move(plus))})
      .Gap(4);
}

// It only shows the panel and leaves the window below open.
Node GetEnergyButton(GameManager& manager) {
  return TextButton("energy.get", Tone::Plain, "energy").Does("GoToEnergy", [&manager] {
    manager.panels.canvasMonetizare.Show();
  });
}

// The highlight is put on once, when the widget is built; after that, showing or hiding the frame
// is enough.
Node ChosenFrame() {
  return Stack().Radius(8).Hidden().With([](Widget& frame) { Highlight(frame, true); });
}

}  // namespace dustwell
