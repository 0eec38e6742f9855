#pragma once

#include <array>

#include "platform/scene/sprite_renderer.h"

namespace dustwell {

/// The work left at a construction or demolition site, and how the site shows it: three stages, a bar and a work
/// effect. It sits on a child of the site, beside the trigger that colonists touch and the component that decides
/// when work is done.
class SiteProgress final : public Component {
 public:
  /// Game seconds from one piece of work to the next.
  static constexpr float kTickSeconds = 3;

  using Stages = std::array<Sprite, 3>;  ///< Early, middle and late.

  struct Display {
    Stages stages;
    SpriteRenderer& cladireCumSeConstruieste;  ///< Shows the stage.
    Object& bar;                               ///< Its x scale is the share of the work that is done.
    Object& particleSys;                       ///< The work effect.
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
