/*
 * Counts down to a tick, which advances the site if a colonist is at work and it is day. Once
 * nothing remains, it sets the number of builders and removes the site.
 */
#include "building_menu/demolition_site.h"

#include "core/tags.h"
#include "platform/scene/contacts.h"

namespace dustwell {
namespace {

constexpr float kBuildersAfterDemolition = 2;

}  // namespace

void DemolitionSite::Update(float dt) {
  cronometru_ -= dt;
  if (cronometru_ > 0) return;
  // Without this reset the timer stays at or below zero, so every frame comes this far and an
  // arriving colonist is served at once.
  if (progress_.working() || rules_.ticksWhenDeserted) cronometru_ = SiteProgress::kTickSeconds;

  // A tick does one frame's work, however long it is since the last.
  if (progress_.working() && !colony_.eNoapte) progress_.Advance(dt);
  if (progress_.remaining() <= 0) {
    colony_.numarConstructori = kBuildersAfterDemolition;
    progress_.site().Destroy();
  }
}

void DemolitionSite::OnTriggerEnter(Collider& other) {
  if (other.tag() == tags::kColonist) progress_.SetWorking(true);
}

void DemolitionSite::OnTriggerExit(Collider& other) {
  if (other.tag() == tags::kColonist) progress_.SetWorking(false);
}

}  // namespace dustwell
