#pragma once

#include <vector>

#include "core/colony_state.h"
#include "platform/scene/sprite_renderer.h"

namespace dustwell {

/// Sets the strength of every torch's glow. Glows multiply where they overlap, so each gives way to those around it:
/// a crowd stands in a wider pool of light than one colonist, but not a blinding one.
class Torchlight final : public Component {
 public:
  explicit Torchlight(const ColonyState& colony) : colony_(colony) {}

  /// The glow counts whenever it is live, for as long as it exists.
  void Add(SpriteRenderer& glow);

  void Render() override;

 private:
  struct Flame {
    Vec2 place;
    SpriteRenderer* glow;
  };

  /// How many other torches' worth of light falls on that one.
  float CrowdAround(const Flame& flame) const;

  const ColonyState& colony_;
  std::vector<Ref<SpriteRenderer>> glows_;
  std::vector<Flame> burning_;  ///< In this frame.
};

}  // namespace dustwell
