#pragma once

#include "core/game_manager.h"
#include "platform/ui/widgets.h"

namespace dustwell {

/// A menu that holds the menu lock while it is open. It sits on its canvas's object, and its component rests while it
/// is closed, but for a generator that runs.
class FacilityMenu : public Component {
 public:
  FacilityMenu(GameManager& manager, Canvas& canvas) : manager_(manager), state_(manager.state), canvas_(canvas) {}

  Canvas& canvas() const { return canvas_; }

  /// Shows the menu, already up to date. The caller holds the menu lock.
  void Open();

  void Start() override;
  /// While it is open, it shows the colony as it is in every frame, after every rule of the frame has had its turn:
  /// a figure, or a button's being offered, is never one that a timer has yet to catch up with.
  void LateUpdate(float dt) override;

 protected:
  /// Brings every widget in line with the colony.
  virtual void Refresh() = 0;
  /// Hides the menu and releases the menu lock.
  void Close();

  GameManager& manager_;
  ColonyState& state_;

 private:
  Canvas& canvas_;
};

/// Fades a button while pressing it would come to nothing.
void ShowAvailable(Widget& button, bool available);

}  // namespace dustwell
