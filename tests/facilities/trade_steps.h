#pragma once

#include <gtest/gtest.h>

#include <string>

#include "facilities/trade_widgets.h"
#include "playtest/driver.h"

namespace dustwell {

/// The figure on a stepper button, "+10" or "−1"; 0 for its bare sign.
inline float StepOn(const Label& button) {
  const std::size_t digits = button.text.find_first_of("0123456789");
  return digits == std::string::npos ? 0 : std::stof(button.text.substr(digits));
}

/// Taps plus up to the stock and minus back down to nothing, and holds each tap to what its button said it would do.
/// Gives the steps that plus showed.
inline std::vector<float> TapThroughTheSteps(Driver& game, const TradeWidgets& view, const std::string& plus,
                                             const std::string& minus) {
  const auto offer = [&view] { return std::stof(view.txtResurseVandute->text); };
  std::vector<float> shown;
  for (const auto& [button, label, sign] :
       {std::tuple{plus, view.payMore, 1.0f}, std::tuple{minus, view.payLess, -1.0f}}) {
    for (int tap = 0; tap < 200 && StepOn(*label) > 0; ++tap) {
      const float step = StepOn(*label);
      if (sign > 0) shown.push_back(step);
      const float before = offer();
      game.Press(button);
      EXPECT_EQ(offer() - before, sign * step) << "after " << before << ", " << button << " showed " << label->text;
    }
    EXPECT_LT(label->parent()->style.opacity, 1) << button << " does nothing more, and looks it";
  }
  EXPECT_EQ(offer(), 0);
  return shown;
}

}  // namespace dustwell
