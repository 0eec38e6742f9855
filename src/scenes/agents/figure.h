#pragma once

#include "agents/colonist.h"

// How the walkers look while they go about their business. No rule can tell any of it.

namespace dustwell {

/// Brings a walker's picture to life: it faces the way it goes, bobs as it walks and strikes out in a fight. The rules
/// let any number stand on one point, so each is drawn a little way off its position, in a place of its own.
class Figure : public Component {
 public:
  struct Def {
    float size = 1;
    float stepsPerSecond = 3;
    Vec2 scatter;  ///< How far off its position it may be drawn.
  };

  /// `number` tells it from the others of its kind.
  Figure(const Fighter& walker, SpriteRenderer& picture, const Def& def, std::size_t number);

  void Render() override;

 protected:
  /// Where it would be drawn, from its position.
  virtual Vec2 Place() const { return lot_ * def_.scatter; }
  /// It has something to swing at when it stands still.
  virtual bool Busy() const { return false; }

  /// Swings between -1 and 1, out of step with the other walkers.
  float Wave(float cyclesPerSecond) const;

  SpriteRenderer& picture_;
  const Vec2 lot_;  ///< Its share of whatever room there is, each way from -1 to 1.

 private:
  void Follow(float seconds);
  void Pose();
  void LieStill();

  const Fighter& walker_;
  Def def_;
  std::optional<float> lastDrawn_;
  Vec2 lastPosition_;
  Vec2 place_;
  float walking_ = 0;  ///< Eases between 0 and 1, as does the next.
  float swinging_ = 0;
};

/// A colonist's figure, which also works and carries a torch. In peace it keeps to the south of its position, and so
/// stands in front of the building that it has walked into.
class ColonistFigure final : public Figure {
 public:
  struct Torch {
    SpriteRenderer& picture;
    SpriteRenderer& glow;
  };

  ColonistFigure(const om& colonist, SpriteRenderer& picture, Torch torch, const ColonyState& colony,
                 std::size_t number);

  void Render() override;

 private:
  Vec2 Place() const override;
  bool Busy() const override;
  void HoldTorch();

  const om& colonist_;
  Torch torch_;
  const ColonyState& colony_;
};

}  // namespace dustwell
