/*
 * Pays out energy for sharing a picture of the colony and for rating the game. A share starts in
 * ShareSocialMedia, which only swaps the canvases and raises isSharing_; LateUpdate then launches
 * the capture, and the sheet's callback ends in FinishSharing, where the reward is paid. A rating
 * ends in CloseRating, either straight from RateApp or after the last star answer through
 * TakeAnswer and CalculeazaMerit. What has been claimed is kept in the colony state, so Start can
 * hide the buttons of rewards already taken.
 */
#include "shell/rewards.h"

#include <algorithm>
#include <limits>

#include "core/day_times.h"
#include "platform/base/log.h"
#include "platform/scene/scene.h"
#include "platform/services/links.h"
#include "platform/services/screen_capture.h"
#include "shell/i18n.h"

namespace dustwell {
namespace {

constexpr int kMonthsPerShare = 3;

// The last question outweighs the other three together. Answers 5, 5, 5, 4 give 31 / 7, about
// 4.43, which misses kDelightedScore, while 4, 4, 4, 5 give 32 / 7, about 4.57, which passes it.
constexpr std::array<float, ADSsiAltele::kQuestionCount> kQuestionWeights{1, 1, 1, 4};
constexpr float kDelightedScore = 4.5f;
constexpr float kDispleasedScore = 3;
constexpr float kStarsLitSeconds = 0.2f;

bool ShareOfferReturns(const ColonyState& colony) {
  const std::optional<int> month = WholeBetween(colony.inumaraLuni, 1, kMonthsPerYear);
  return colony.secundeFixe == kDailyResetSecond && month && *month % kMonthsPerShare == 0;
}

/// Some thirty shares would make the energy infinite, and a save that holds an infinite stock doesn't load.
void MultiplyEnergy(ColonyState& colony, float factor) {
  constexpr float kMost = std::numeric_limits<float>::max();
  colony.Rcurent = std::clamp(colony.Rcurent * factor, -kMost, kMost);
}

// Needs at least one answer, or it divides zero by zero, and no more answers than there are
// weights. CalculeazaMerit runs once every question has its answer, which meets both.
float WeightedMean(const std::vector<float>& answers) {
  float sum = 0;
  float weights = 0;
  for (std::size_t i = 0; i < answers.size(); ++i) {
    sum += kQuestionWeights[i] * answers[i];
    weights += kQuestionWeights[i];
  }
  return sum / weights;
}

}  // namespace

void ADSsiAltele::Start() {
  if (colony_.aDatRateUs) BTNrateUs.Hide();
  if (colony_.aDatSharePoza) BTNShare.Hide();
}

void ADSsiAltele::LateUpdate(float /*dt*/) {
  if (std::exchange(isSharing_, false)) Launch(CaptureScreenShoot());
  if (ShareOfferReturns(colony_)) {
    BTNShare.Show();
    colony_.aDatSharePoza = false;
  }
  // rewardShown_ starts empty and so differs from either value: the first pass writes the caption
  // whatever is due, and later ones only on a change.
  if (const bool due = !colony_.aDatSharePoza; rewardShown_ != due) {
    I18n::Write(*shareCaption, due ? "share.title" : "share.no_reward");
    rewardShown_ = due;
  }
}

void ADSsiAltele::ShareSocialMedia() {
  canvasMonetizare.Hide();
  canvasSiglaJoc->Show();
  isSharing_ = true;
}

Routine ADSsiAltele::CaptureScreenShoot() {
  // By the end of the frame the energy panel is hidden and the logo canvas is up, as the picture
  // needs them.
  co_await Wait::EndOfFrame();
  const SharedItems items{I18n::Text("share.message"), CaptureScreen(*canvasSiglaJoc), links_.social};
  sheet_.Show(items, [this](ShareResult result) { FinishSharing(result); });
}

// The result goes to the log and has no part in the reward, which aDatSharePoza guards until
// LateUpdate clears it.
void ADSsiAltele::FinishSharing(ShareResult result) {
  canvasSiglaJoc->Hide();
  if (FirstTime(colony_.aDatSharePoza)) {
    MultiplyEnergy(colony_, kShareFactor);
    scrisShare.Hide();
    imagineShare.Hide();
    scrisInfoShare.Show();
    BTNShare.Hide();
  }
  LogInfo(NameOf(result));
}

void ADSsiAltele::RateApp() {
  OpenLink(engine(), links_.storePage);
  colony_.Rcurent += kStoreReward;
  CloseRating();
}

void ADSsiAltele::BtnStea(int stars) {
  DrawStars(stars, steaplina);
  // With all the questions answered, a press still lights the stars but adds no answer, which
  // keeps the indexes in TakeAnswer and WeightedMean within bounds.
  if (answers_.size() < questions.size()) TakeAnswer(stars);
  Launch(AsteaptaPutinLaStele());
}

void ADSsiAltele::TakeAnswer(int stars) {
  answers_.push_back(static_cast<float>(stars));
  const std::size_t next = answers_.size();
  if (next == questions.size()) {
    CalculeazaMerit();
    return;
  }
  // The count of answers is also the index of the next question: after the first answer it is 1,
  // so question 0 makes way for question 1.
  questions[next - 1].Hide();
  questions[next].Show();
}

void ADSsiAltele::CalculeazaMerit() {
  const float medieMerit = WeightedMean(answers_);
  if (medieMerit > kDelightedScore) {
    RateApp();
  } else {
    MultiplyEnergy(colony_, kStarDialogFactor);
    CloseRating();
  }
  // The limit itself doesn't count: threes throughout give a mean of exactly 3 and leave alaE
  // alone.
  if (medieMerit < kDispleasedScore) colony_.alaE = true;
}

void ADSsiAltele::CloseRating() {
  colony_.aDatRateUs = true;
  BTNrateUs.Hide();
  fereastraMerit.Hide();
}

Routine ADSsiAltele::AsteaptaPutinLaStele() {
  co_await Wait::Seconds(kStarsLitSeconds);
  DrawStars(kStarCount, steagoala);
}

void ADSsiAltele::DrawStars(int last, const Sprite& look) {
  // A one-star press draws nothing, since the loop starts at the second star.
  for (int star = 2; star <= last; ++star) img[star]->sprite = look;
}

}  // namespace dustwell
