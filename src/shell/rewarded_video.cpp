#include "shell/rewarded_video.h"

#include "platform/scene/scene.h"

namespace dustwell {
namespace {

/// The request after this many is the last.
constexpr int kRequestLimit = 20;
/// Steps, of real time, that the longest click lasts.
constexpr int kClickSteps = 10;

}  // namespace

void Vendo_ADS::Start() { service_.Initialize(settings_.gameId, /*testMode=*/false); }

void Vendo_ADS::ShowAd() {
  if (++nrReclameVazute_ > kRequestLimit) butonReclame.Hide();
  Launch(WaitForAd());
}

Routine Vendo_ADS::WaitForAd() {
  while (!service_.IsReady(settings_.placementId)) co_await Wait::NextFrame();
  auto* video = dynamic_cast<VideoContent*>(service_.GetPlacementContent(settings_.placementId));
  if (!video) co_return;
  showing_ = true;
  video->Show([this](ShowResult result) {
    showing_ = false;
    scene().soundHeld = false;
    AdFinished(result);
  });
  // The game falls silent once the click of the button that asked for the video has sounded.
  for (int step = 0; step < kClickSteps; ++step) co_await Wait::NextFrame();
  if (showing_) scene().soundHeld = true;
}

void Vendo_ADS::AdFinished(ShowResult result) {
  if (result == ShowResult::Finished) colony_.Rcurent += kReward;
}

}  // namespace dustwell
