#pragma once

#include "construction/site_rules.h"
#include "core/game_manager.h"
#include "core/site_progress.h"

namespace dustwell {

/// A building on its way up. A colonist's touch sets the work going; when none is left, the site gives way to the
/// finished building, and the colony is saved. Progress itself is not saved: a loaded site starts again.
class ConstructionSite final : public Component {
 public:
  ConstructionSite(GameManager& manager, const SiteRules& rules, SiteProgress& progress)
      : manager_(manager), rules_(rules), progress_(progress), cronometru_(rules.firstTick) {}

  void Update(float dt) override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;

 private:
  void Tick(float dt);
  bool WorkIsDone() const;
  /// Does nothing while the building needs a slot and none is free.
  void Complete();
  /// Frees the site's unfinished-building slot, and saves.
  void StergeDinSalvare();

  GameManager& manager_;
  const SiteRules& rules_;
  SiteProgress& progress_;
  float cronometru_;  ///< Seconds to the next tick.
};

}  // namespace dustwell
