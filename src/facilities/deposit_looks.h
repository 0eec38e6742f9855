#pragma once

#include <string_view>

#include "core/colony_state.h"
#include "platform/scene/sprite_renderer.h"

namespace dustwell {

struct DepositLook {
  std::string_view slug;  ///< Names its texts.
  float total;            ///< What the menu gives as its full amount.
  float halfAt;           ///< It looks half gone at this amount or less.
  float lowAt;            ///< And nearly gone at this.
};

/// By deposit number.
inline constexpr Numbered<DepositLook, kDepositCount> kDepositLooks{{{
    {"factory", 300, 200, 100},
    {"freighter", 200, 150, 80},
    {"trawler", 250, 180, 90},
    {"excavator", 240, 180, 90},
    {"house", 230, 140, 80},
    {"pines", 300, 200, 100},
    {"dead_forest", 210, 160, 100},
    {"grove", 270, 180, 90},
}}};

enum class DepositStage { Full, Half, Low };

Sprite DepositPicture(int number, DepositStage stage);

/// Once a day, wears a deposit's picture down with its amount, and takes an empty deposit off the map. One that grows
/// back never looks untouched again.
class schimbaSpriteResurse final : public Component {
 public:
  schimbaSpriteResurse(int number, SpriteRenderer& picture, const ColonyState& colony)
      : nrResurse_(number), picture_(picture), colony_(colony) {}

  void Update(float dt) override;

 private:
  int nrResurse_;  ///< The deposit's number.
  SpriteRenderer& picture_;
  const ColonyState& colony_;
  float cronometru_ = kDaySeconds / 2;  ///< Seconds since the last check.
};

}  // namespace dustwell
