#pragma once

#include "platform/scene/sprite_renderer.h"

// Movement that is for the eye alone: it happens when a frame is drawn, in real time, and no rule can tell.

namespace dustwell {

/// Makes a picture rise and fall, or swell and shrink, for as long as it is shown.
class Pulse final : public Component {
 public:
  struct Def {
    float seconds = 1.5f;  ///< Per cycle.
    float lift = 0;        ///< World units up and down.
    float swell = 0;       ///< Share of its size.
  };

  Pulse(SpriteRenderer& picture, const Def& def) : picture_(picture), def_(def) {}

  void Render() override;

 private:
  SpriteRenderer& picture_;
  Def def_;
};

/// Makes a picture grow and fade away over some real seconds, from the first time that it is drawn.
class Burst final : public Component {
 public:
  Burst(SpriteRenderer& picture, float seconds) : picture_(picture), seconds_(seconds) {}

  void Render() override;

 private:
  SpriteRenderer& picture_;
  float seconds_;
  std::optional<float> began_;
};

/// A puff, splash or explosion that plays once and removes itself.
Template BurstTemplate(std::string_view name, Sprite sprite, float seconds);

/// Adds a warm light that shines through the night overlay. `reach` is its radius in world units.
SpriteRenderer& AddGlow(Object& parent, Vec2 place, float reach);

}  // namespace dustwell
