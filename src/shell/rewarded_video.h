#pragma once

#include "core/colony_state.h"
#include "core/switchable.h"
#include "platform/services/advertising.h"
#include "shell/ad_settings.h"

namespace dustwell {

/// Gives energy for a video that is watched to its end, a limited number of times in each visit to the colony. The
/// video is heard alone.
class Vendo_ADS final : public Component {
 public:
  static constexpr float kReward = 3;

  Switchable butonReclame;  ///< The video button.

  Vendo_ADS(ColonyState& colony, Advertising& service, AdSettings settings)
      : colony_(colony), service_(service), settings_(std::move(settings)) {}

  void Start() override;
  void ShowAd();

 private:
  Routine WaitForAd();
  void AdFinished(ShowResult result);

  ColonyState& colony_;
  Advertising& service_;
  AdSettings settings_;
  int nrReclameVazute_ = 0;  ///< Videos asked for.
  bool showing_ = false;     ///< A video is on screen.
};

}  // namespace dustwell
