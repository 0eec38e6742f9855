#pragma once

#include <functional>
#include <string_view>

namespace dustwell {

enum class ShowResult { Finished, Skipped, Failed };

/// Whatever an advertising service has to offer in a placement.
class PlacementContent {
 public:
  virtual ~PlacementContent() = default;
};

/// The kind of content that can be shown as a video.
class VideoContent : public PlacementContent {
 public:
  /// `onClosed` is called once, when the video closes.
  virtual void Show(std::function<void(ShowResult)> onClosed) = 0;
};

/// A service that supplies rewarded videos.
class Advertising {
 public:
  virtual ~Advertising() = default;

  virtual void Initialize(std::string_view gameId, bool testMode) = 0;
  /// The placement has something that can be shown now.
  virtual bool IsReady(std::string_view placement) const = 0;
  /// Null when there is nothing. The service owns it.
  virtual PlacementContent* GetPlacementContent(std::string_view placement) = 0;
};

}  // namespace dustwell
