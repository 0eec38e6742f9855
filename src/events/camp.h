#pragma once

#include "core/game_manager.h"
#include "platform/scene/sprite_renderer.h"

namespace dustwell {

class CanvasOameniInTreacat;

/// The light of the passers-by's campfire, which burns at night.
class OameniInTreacat final : public Component {
 public:
  /// The lit picture's alpha is 1 / `intensitate`.
  OameniInTreacat(SpriteRenderer& light, Color color, float intensitate, const ColonyState& colony)
      : light_(light), lit_(color.WithAlpha(1 / intensitate)), colony_(colony) {}

  void Start() override { light_.color = kTransparent; }
  void Update(float dt) override;

 private:
  SpriteRenderer& light_;
  Color lit_;
  const ColonyState& colony_;
  bool eAprins_ = false;  ///< It is lit.
  float cronometru_ = 0;  ///< Seconds since it looked at the clock.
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
