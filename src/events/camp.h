#pragma once

#include "core/game_manager.h"
#include "shell/night_light.h"

namespace dustwell {

class CanvasOameniInTreacat;

/// The light of the passers-by's campfire, which burns at night.
class OameniInTreacat final : public NightLight {
 public:
  using NightLight::NightLight;

  void Update(float dt) override;

 private:
  bool eAprins_ = false;  ///< It is lit.
};

/// Sits on the passers-by's camp: opens the encounter dialog at a tap, and strikes the camp when their stay is over.
class OpenOameniInTreacatMeniu final : public Component {
 public:
  OpenOameniInTreacatMeniu(GameManager& manager, CanvasOameniInTreacat& dialog)
      : manager_(manager), canvasOameniInTreacat_(dialog) {}

  void Start() override;
  void OnTap() override;

 private:
  GameManager& manager_;
  CanvasOameniInTreacat& canvasOameniInTreacat_;  ///< The encounter dialog.
};

}  // namespace dustwell
