#pragma once

#include "platform/ui/widgets.h"
#include "shell/ending.h"

namespace dustwell {

/// Runs the credits for their time, and then leaves the ending behind its loading panel. It sits on the credits.
class CreditsRoll final : public Component {
 public:
  CreditsRoll(inchide_scena1& ending, final_joc& choice, float seconds)
      : ending_(ending), choice_(choice), seconds_(seconds) {}

  Widget* lines = nullptr;  ///< Its children fade in one after another.
  Slider* progress = nullptr;

  /// Shows the credits from their start.
  void Begin();
  void End();

  void Update(float dt) override;
  void Render() override;

 private:
  inchide_scena1& ending_;
  final_joc& choice_;
  float seconds_;
  float elapsed_ = 0;
};

}  // namespace dustwell
