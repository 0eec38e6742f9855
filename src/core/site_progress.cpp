/*
 * Turns the work left at a site into its stage, bar and work effect, redrawing the first two at
 * each Advance.
 */
#include "core/site_progress.h"

namespace dustwell {
namespace {

// With a total of 30, stage 0 lasts while more than 15 is left, stage 1 while more than 6 is.
std::size_t StageOf(float remaining, float total) {
  if (remaining > total / 2) return 0;
  return remaining > total / 5 ? 1 : 2;
}

}  // namespace

SiteProgress::SiteProgress(float workTime, Display display)
    : timpConstructie_(workTime), timpConstructieInitial_(workTime), display_(std::move(display)) {
  SetWorking(false);
  ShowProgress();
}

void SiteProgress::Advance(float workTime) {
  timpConstructie_ -= workTime;
  ShowProgress();
}

void SiteProgress::SetWorking(bool working) {
  seConstruieste_ = working;
  display_.particleSys.SetActive(working);
}

void SiteProgress::ShowProgress() {
  display_.showStage(StageOf(timpConstructie_, timpConstructieInitial_));
  // Work taken below 0 still gives a full bar, and a total of 0 is never divided by.
  display_.bar.scale.x = timpConstructie_ > 0 ? 1 - timpConstructie_ / timpConstructieInitial_ : 1;
}

}  // namespace dustwell
