#include "platform/services/local_advertising.h"

#include "platform/engine/engine.h"

namespace dustwell {

void LocalAdvertising::Update(float /*dt*/) {
  if (!playing()) return;
  ++stepsPlayed_;
  if (Progress() >= 1) Close(ShowResult::Finished);
}

float LocalAdvertising::Progress() const { return static_cast<float>(stepsPlayed_) * kStepSeconds / videoSeconds_; }

void LocalAdvertising::Show(std::function<void(ShowResult)> onClosed) {
  if (playing()) {
    onClosed(ShowResult::Failed);
    return;
  }
  onClosed_ = std::move(onClosed);
  stepsPlayed_ = 0;
  screen->Show();
}

void LocalAdvertising::Close(ShowResult result) {
  if (!playing()) return;
  screen->Hide();
  // The callback is emptied before it is called, so it can start another video from within.
  std::exchange(onClosed_, nullptr)(result);
}

}  // namespace dustwell
