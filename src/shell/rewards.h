#pragma once

#include <array>

#include "core/colony_state.h"
#include "core/switchable.h"
#include "platform/services/share_sheet.h"
#include "platform/ui/widgets.h"
#include "shell/links.h"

namespace dustwell {

/// The energy panel's rewards for sharing a picture of the colony and for rating the game, in the store or by the
/// star dialog's questions.
class ADSsiAltele final : public Component {
 public:
  static constexpr float kShareFactor = 30;
  static constexpr float kStoreReward = 10;
  static constexpr float kStarDialogFactor = 10;
  static constexpr int kStarCount = 5;
  static constexpr int kQuestionCount = 4;

  Switchable canvasMonetizare;       ///< The energy panel.
  Canvas* canvasSiglaJoc = nullptr;  ///< The logo on a shared picture.
  Switchable BTNrateUs;              ///< Rate button.
  Switchable BTNShare;               ///< Share button.
  /// Its words, which say so while no reward is due: the button also comes back in months that give none.
  Label* shareCaption = nullptr;
  Switchable scrisShare;      ///< The share offer's text.
  Switchable imagineShare;    ///< Its picture.
  Switchable scrisInfoShare;  ///< What replaces them once the reward is taken.

  Switchable fereastraMerit;  ///< The star dialog.
  /// About having fun, the gameplay, the graphics and the game as a whole.
  std::array<Switchable, kQuestionCount> questions;
  Numbered<Image*, kStarCount> img;  ///< The stars.
  Sprite steagoala;                  ///< An empty star.
  Sprite steaplina;                  ///< A full one.

  ADSsiAltele(ColonyState& colony, ShareSheet& sheet, Links links)
      : colony_(colony), sheet_(sheet), links_(std::move(links)) {}

  void Start() override;
  void LateUpdate(float dt) override;

  void DeschideCanvasMonetizare() { canvasMonetizare.Show(); }  ///< Opens the energy panel.
  void ShareSocialMedia();
  void RateApp();
  void BtnStea(int stars);  ///< Answers the current question.

 private:
  Routine CaptureScreenShoot();
  void FinishSharing(ShareResult result);
  void TakeAnswer(int stars);
  void CalculeazaMerit();  ///< Ends the star dialog.
  void CloseRating();
  Routine AsteaptaPutinLaStele();  ///< Empties the stars after a moment.
  /// From the second star to `last`: the first is always full.
  void DrawStars(int last, const Sprite& look);

  ColonyState& colony_;
  ShareSheet& sheet_;
  Links links_;
  bool isSharing_ = false;
  std::optional<bool> rewardShown_;  ///< Whether the caption offers the reward, as last written.
  std::vector<float> answers_;
};

}  // namespace dustwell
