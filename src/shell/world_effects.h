#pragma once

#include "core/game_manager.h"
#include "platform/scene/sprite_renderer.h"
#include "platform/ui/widgets.h"
#include "shell/night_light.h"

// The small components that give the map its life.

namespace dustwell {

/// Grass that fades in, and then gives way to grass that stays.
class apareiarba final : public Component {
 public:
  apareiarba(SpriteRenderer& grass, Template finalGrass) : grass_(grass), iarbaFinala_(std::move(finalGrass)) {}

  void Update(float dt) override;

 private:
  SpriteRenderer& grass_;
  Template iarbaFinala_;
  float alphaInTimp_ = 0;  ///< How far it has faded in.
};

/// A street lamp's light, which burns at night once public lighting is researched.
class LuminiNoaptea final : public NightLight {
 public:
  using NightLight::NightLight;

  void Update(float dt) override;
};

/// The sand cloud. It sweeps the map from west to east again and again, and ends the storm when its time is up.
class FurtunaNisip final : public Component {
 public:
  /// `speed` is world units per frame at game speed 1.
  FurtunaNisip(float speed, ColonyState& colony) : speed_(speed), colony_(colony) {}

  void Start() override;
  void Update(float dt) override;

 private:
  float speed_;
  ColonyState& colony_;
  float timpFurtuna_ = 0;  ///< How long the storm lasts, on its own clock.
  float timmer_ = 0;       ///< That clock.
};

/// Removes its object a number of game seconds after its first frame.
class DistrugeObiect final : public Component {
 public:
  explicit DistrugeObiect(float seconds) : timpDistrugere_(seconds) {}

  void Start() override { object().DestroyAfter(timpDistrugere_); }

 private:
  float timpDistrugere_;
};

/// Gives a building one of several looks, at random.
class SPRITEcladire final : public Component {
 public:
  SPRITEcladire(SpriteRenderer& renderer, std::vector<Sprite> looks)
      : spriteCasa1_(renderer), spriteCase1_(std::move(looks)) {}

  /// Picks a look.
  void PuneSpriteDiferit();

  void Start() override { PuneSpriteDiferit(); }

 private:
  SpriteRenderer& spriteCasa1_;      ///< The building's picture ("sprite of house 1").
  std::vector<Sprite> spriteCase1_;  ///< The looks to choose from ("sprites of houses 1").
};

/// Sits on an image of the interface, for buttons that take its tint away.
class CuloareNormala final : public Component {
 public:
  /// Sets the normal colour.
  void puneCuloareNormala() { object().Get<Image>()->color = kWhite; }
};

/// The pumpkin, which holds a gift of energy for each colony.
class Halloween final : public Component {
 public:
  static constexpr float kGift = 50;

  Halloween(GameManager& manager, Template burst, Widget& giftPanel)
      : manager_(manager), particuleSystem_(std::move(burst)), canvasHalloween_(giftPanel) {}

  void Start() override;
  void OnTap() override;

 private:
  GameManager& manager_;
  Template particuleSystem_;
  Widget& canvasHalloween_;
};

}  // namespace dustwell
