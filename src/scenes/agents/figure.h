#pragma once

#include "agents/colonist.h"

// How the walkers look while they go about their business. No rule can tell any of it.

namespace dustwell {

/// Walkers, and all that happens to them, are drawn this far south of their position. Whoever has walked to the
/// middle of a building then stands before its door instead of behind its picture.
inline constexpr Vec2 kFootfall{0, -0.64f};

/// Brings a walker's picture to life: it faces the way it goes, bobs as it walks and strikes out in a fight. The rules
/// let any number stand on one point, so each is drawn a little way off its position, in a place of its own.
class Figure : public Component {
 public:
  struct Def {
    float size = 1;
    float stepsPerSecond = 3;
    Vec2 scatter;  ///< How far to either side of `kFootfall` it may be drawn.
  };

  /// `number` tells it from the others of its kind.
  Figure(const Fighter& walker, SpriteRenderer& picture, const Def& def, std::size_t number);

  void Render() override;

 protected:
  virtual Vec2 Scatter() const { return def_.scatter; }
  /// It has something to swing at when it stands still.
  virtual bool Busy() const { return false; }

  /// Swings between -1 and 1, out of step with the other walkers.
  float Wave(float cyclesPerSecond) const;

  SpriteRenderer& picture_;

 private:
  Vec2 Place() const { return kFootfall + lot_ * Scatter(); }
  void Follow(float seconds);
  void Pose();
  void LieStill();

  const Fighter& walker_;
  Def def_;
  Vec2 lot_;  ///< Its share of the scatter, each way from -1 to 1.
  std::optional<float> lastDrawn_;
  Vec2 lastPosition_;
  Vec2 place_;         ///< Where its feet are drawn, from its position.
  float walking_ = 0;  ///< Eases between 0 and 1, as does the next.
  float swinging_ = 0;
};

/// A colonist's figure, which also works and carries a torch. In peace, colonists spread along the whole front of
/// the building that they are at; in a fight they close up, so that blows are seen to land.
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
  Vec2 Scatter() const override;
  bool Busy() const override;
  void HoldTorch();

  const om& colonist_;
  Torch torch_;
  const ColonyState& colony_;
};

}  // namespace dustwell
