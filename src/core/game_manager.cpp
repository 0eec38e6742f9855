/*
 * Keeps the head count in step with the colonist objects on the map, guards the single menu lock,
 * and creates the objects of buildings and sites. Deaths go through the same removal as departures
 * and add bodies to it. When the manager goes, it first waits for the saves still being written.
 */
#include "core/game_manager.h"

#include <algorithm>

#include "core/tags.h"
#include "platform/base/log.h"
#include "platform/engine/engine.h"

namespace dustwell {

GameManager* GameManager::instance = nullptr;

GameManager::~GameManager() {
  // Another manager may have taken the pointer by now, and its claim must outlast this one.
  if (instance == this) instance = nullptr;
  if (!saves_) return;
  // The next scene may read the file, or delete it.
  saves_->Finish();
  if (const std::optional<std::error_code> outcome = saves_->TakeOutcome(); outcome && *outcome) {
    ReportFailedSave(*outcome);
  }
}

void GameManager::Play(Sound sound) const {
  if (soundEffects) soundEffects->Play(sound);
}

void GameManager::AddColonists(int count, Vec2 where) {
  for (int i = 0; i < count; ++i) scene().Instantiate(templates.om, where);
  // The count must not be negative: the loop would create nothing while nrOameni fell.
  state.nrOameni += static_cast<float>(count);
}

int GameManager::RemoveColonists(int count) {
  // The count is what a colonist is: objects that are missing are only replaced in the morning.
  const int removed = std::clamp(count, 0, HeadCount(state.nrOameni));
  for (int i = 0; i < removed; ++i) {
    if (Object* colonist = scene().FindWithTag(tags::kColonist)) colonist->Destroy();
  }
  state.nrOameni -= static_cast<float>(removed);
  return removed;
}

int GameManager::KillColonists(int count) {
  const int killed = RemoveColonists(count);
  // Bodies follow the number really removed: asked for 3 with 2 colonists left, this adds 2.
  state.nrOameniMorti += static_cast<float>(killed);
  return killed;
}

bool GameManager::TryOpenMenu(std::string_view name) {
  if (state.esteDeschisMeniu || state.inConstructie || engine().PointerOverUi()) return false;
  state.esteDeschisMeniu = true;
  // Without a name, the one from the last named menu stays.
  if (!name.empty()) state.numeCladireMeniuDeschis = name;
  return true;
}

Object& GameManager::CreateBuilding(BuildingType type, int slot, Vec2 position) {
  return scene().Instantiate(BuildingTemplate(type), position, InstanceName(type, slot));
}

Object& GameManager::CreateSite(BuildingType type, int unfinishedSlot, Vec2 position) {
  return scene().Instantiate(SiteTemplate(type), position, std::to_string(unfinishedSlot));
}

}  // namespace dustwell
