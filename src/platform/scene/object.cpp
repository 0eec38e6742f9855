/*
 * Keeps what is derived from an object's switches up to date: whether it is shown, whether its
 * components are live and whether searches find it. Changes run from parent to children, and stop
 * where nothing differs. Components that go live for the first time are queued for their start.
 */
#include "platform/scene/object.h"

#include "platform/engine/engine.h"
#include "platform/scene/scene.h"

namespace dustwell {

Random& Component::random() const { return engine().random; }

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  RefreshLive();
}

// A routine that ends before its first wait is never stored.
void Component::Launch(Routine routine) {
  routine.Resume();
  if (!routine.done()) scene().routines_.push_back({this, std::move(routine)});
}

void Component::RefreshLive() {
  const bool wasLive = std::exchange(live_, enabled_ && object_->shown());
  if (live_ && !wasLive && !started_) scene().starting_.push_back(this);
}

// A child created under a doomed parent is doomed from birth, so it never enters the search
// indexes.
Object::Object(Scene& scene, Object* parent, std::string_view name, std::uint64_t serial)
    : scene_(scene), parent_(parent), serial_(serial), doomed_(parent && parent->doomed_), name_(name) {}

void Object::SetTag(std::string_view tag) {
  // The index is keyed by tag, so the object must leave it under the old tag before the tag
  // changes.
  if (listed_) Scene::List(scene_.byTag_, tag_, *this, false);
  tag_ = tag;
  if (listed_) Scene::List(scene_.byTag_, tag_, *this, true);
}

void Object::SetActive(bool active) {
  active_ = active;
  RefreshShown();
}

Object& Object::CreateChild(std::string_view name, Vec2 localPosition) {
  return scene_.Create(name, localPosition, this);
}

Object* Object::FindChild(std::string_view name) const {
  for (const auto& child : children_) {
    if (child->name_ == name) return child.get();
  }
  return nullptr;
}

void Object::Destroy() {
  // Children are doomed along with their parent, so a later call on one of them queues nothing.
  if (doomed_) return;
  scene_.doomed_.emplace_back(this);
  Doom();
}

void Object::DestroyAfter(float gameSeconds) { scene_.delayedRemovals_.push_back({this, gameSeconds}); }

void Object::Attach(std::unique_ptr<Component> component, StepSet steps) {
  // Must come first: `RefreshLive` reads the object to see whether it is shown.
  component->object_ = this;
  answersStay_ = answersStay_ || steps.triggerStay;
  scene_.Register(*component, steps);
  components_.emplace_back(std::move(component))->RefreshLive();
}

void Object::RefreshShown() {
  const bool shown = active_ && (!parent_ || parent_->shown_);
  if (shown == shown_) return;
  // Set before the loops, because components and children read it to work out their own state.
  shown_ = shown;
  RefreshListed();
  for (const auto& component : components_) component->RefreshLive();
  for (const auto& child : children_) child->RefreshShown();
}

// Leaves `shown_` alone, so components stay live until the removal itself.
void Object::Doom() {
  doomed_ = true;
  RefreshListed();
  for (const auto& child : children_) child->Doom();
}

void Object::RefreshListed() {
  const bool listed = shown_ && !doomed_;
  if (listed == listed_) return;
  listed_ = listed;
  Scene::List(scene_.byName_, name_, *this, listed);
  Scene::List(scene_.byTag_, tag_, *this, listed);
}

std::string_view WithoutCloneSuffix(std::string_view name) {
  if (name.ends_with(kCloneSuffix)) name.remove_suffix(kCloneSuffix.size());
  return name;
}

}  // namespace dustwell
