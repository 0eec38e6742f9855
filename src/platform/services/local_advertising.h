#pragma once

#include "platform/services/advertising.h"
#include "platform/ui/widgets.h"

namespace dustwell {

/// Stands in for an advertising network. Every placement holds the same video: a screen of the game's own that stays
/// up for some real seconds, whatever the game speed, unless it is skipped.
class LocalAdvertising final : public Component, public Advertising, public VideoContent {
 public:
  Widget* screen = nullptr;

  explicit LocalAdvertising(float videoSeconds) : videoSeconds_(videoSeconds) {}

  void Initialize(std::string_view /*gameId*/, bool /*testMode*/) override { initialized_ = true; }
  /// False while a video plays, so that requests take turns.
  bool IsReady(std::string_view /*placement*/) const override { return initialized_ && !playing(); }
  PlacementContent* GetPlacementContent(std::string_view /*placement*/) override { return this; }
  void Show(std::function<void(ShowResult)> onClosed) override;

  void Update(float dt) override;
  void Skip() { Close(ShowResult::Skipped); }
  /// How much of the video has played, 0 to 1.
  float Progress() const;

 private:
  void Close(ShowResult result);
  bool playing() const { return onClosed_ != nullptr; }

  float videoSeconds_;
  bool initialized_ = false;
  int stepsPlayed_ = 0;
  std::function<void(ShowResult)> onClosed_;
};

}  // namespace dustwell
