/*
 * Keeps a menu's canvas, component and menu lock in step.
 */
#include "facilities/facility_menu.h"

namespace dustwell {

void FacilityMenu::Open() {
  canvas_.SetEnabled(true);
  SetEnabled(true);
  Refresh();
}

void FacilityMenu::Start() {
  Refresh();
  SetEnabled(false);
}

void FacilityMenu::LateUpdate(float /*dt*/) {
  // Asks the canvas, not the component, because a running generator's component stays enabled
  // while its menu is closed.
  if (canvas_.enabled()) Refresh();
}

void FacilityMenu::Close() {
  state_.esteDeschisMeniu = false;
  canvas_.SetEnabled(false);
  SetEnabled(false);
}

void ShowAvailable(Widget& button, bool available) {
  constexpr float kUnavailableOpacity = 0.5f;
  button.style.opacity = available ? 1 : kUnavailableOpacity;
}

}  // namespace dustwell
