#include "scenes/ending/credits.h"

#include <algorithm>

namespace dustwell {
namespace {

/// The share of the credits' time that each line takes to appear.
constexpr float kFadeShare = 0.1f;

}  // namespace

void CreditsRoll::Begin() {
  elapsed_ = 0;
  object().Show();
}

void CreditsRoll::End() {
  if (choice_.HasChoice()) ending_.AfiseazaLoadingPC();
  choice_.TerminaCredite();
}

void CreditsRoll::Update(float dt) {
  elapsed_ += dt;
  if (elapsed_ > seconds_) End();
}

void CreditsRoll::Render() {
  progress->value = elapsed_ / seconds_;
  float fades = progress->value / kFadeShare;
  for (Widget* line : lines->children()) line->style.opacity = std::clamp(fades--, 0.0f, 1.0f);
}

}  // namespace dustwell
