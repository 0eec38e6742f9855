#pragma once

#include <cstddef>
#include <functional>

#include "platform/scene/object.h"

namespace dustwell {

/// The work left at a construction or demolition site, and how the site shows it: three stages, a bar and a work
/// effect, which the scene draws. It sits on a child of the site, beside the trigger that colonists touch and the
/// component that decides when work is done.
class SiteProgress final : public Component {
 public:
  /// Game seconds from one piece of work to the next.
  static constexpr float kTickSeconds = 3;

  struct Display {
    std::function<void(std::size_t stage)> showStage;  ///< 0 early, 1 middle, 2 late.
    Object& bar;                                       ///< Its x scale is the share of the work that is done.
    Object& particleSys;                               ///< The work effect.
  };

  SiteProgress(float workTime, Display display);

  /// The whole site, which is what to remove when the work is over.
  Object& site() const { return *object().parent(); }

  /// The work time left. The last piece of work may take it below 0.
  float remaining() const { return timpConstructie_; }
  void Advance(float workTime);

  bool working() const { return seConstruieste_; }
  void SetWorking(bool working);

 private:
  void ShowProgress();

  float timpConstructie_;         ///< Work time left.
  float timpConstructieInitial_;  ///< Work time in all.
  bool seConstruieste_ = false;   ///< A colonist has set the work going.
  Display display_;
};

}  // namespace dustwell
