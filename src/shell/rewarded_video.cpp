#include "shell/rewarded_video.h"

namespace dustwell {
namespace {

/// The request after this many is the last.
constexpr int kRequestLimit = 20;

}  // namespace

void Vendo_ADS::Start() { service_.Initialize(settings_.gameId, /*testMode=*/false); }

void Vendo_ADS::ShowAd() {
  if (++nrReclameVazute_ > kRequestLimit) butonReclame.Hide();
  Launch(WaitForAd());
}

Routine Vendo_ADS::WaitForAd() {
  while (!service_.IsReady(settings_.placementId)) co_await Wait::NextFrame();
  if (auto* video = dynamic_cast<VideoContent*>(service_.GetPlacementContent(settings_.placementId))) {
    video->Show([this](ShowResult result) { AdFinished(result); });
  }
}

void Vendo_ADS::AdFinished(ShowResult result) {
  if (result == ShowResult::Finished) colony_.Rcurent += kReward;
}

}  // namespace dustwell
