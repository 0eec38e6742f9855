/*
 * Creates and finds a scene's objects and runs the phases of its step. Objects form a tree, owned
 * through `roots_` and the `children_` of each parent, while the name and tag indexes and the
 * component lists hold bare pointers into it. `Register` fills the per-phase lists, and
 * `RunRemovals` takes doomed components out of them before it frees their objects, so the phases
 * can follow the pointers unchecked. `nextSerial_` numbers objects and components alike, and a
 * lower serial means older.
 */
#include "platform/scene/scene.h"

#include <algorithm>
#include <limits>

#include "platform/scene/audio_source.h"
#include "platform/scene/sprite_renderer.h"
#include "platform/scene/tap_area.h"
#include "platform/ui/widgets.h"

namespace dustwell {
namespace {

std::span<Object* const> Lookup(const StringMap<std::vector<Object*>>& index, std::string_view key) {
  const auto entry = index.find(key);
  if (entry == index.end()) return {};
  return entry->second;
}

Object* FirstOf(std::span<Object* const> objects) { return objects.empty() ? nullptr : objects.front(); }

template <typename T>
void ListIfOfKind(std::vector<T*>& list, Component& component) {
  if (auto* match = dynamic_cast<T*>(&component)) list.push_back(match);
}

// Must run while the doomed objects still exist, because it asks each component's object.
template <typename... T>
void DropDoomed(std::vector<T*>&... lists) {
  (std::erase_if(lists, [](const Component* component) { return component->object().doomed(); }), ...);
}

}  // namespace

Scene::Scene(Engine& engine) : engine_(engine) {}
// Members go in reverse order of declaration, so the routines are destroyed before the objects
// whose member functions they run.
Scene::~Scene() = default;

Object& Scene::Create(std::string_view name, Vec2 position) { return Create(name, position, nullptr); }

Object& Scene::Create(std::string_view name, Vec2 position, Object* parent) {
  auto& siblings = parent ? parent->children_ : roots_;
  // The list holds owning pointers, so this reference stays good when the list grows and moves
  // them.
  Object& object = *siblings.emplace_back(new Object(*this, parent, name, nextSerial_++));
  object.position = position;
  object.RefreshShown();
  return object;
}

Object& Scene::Instantiate(const Template& source, Vec2 position, std::string_view name) {
  Object& copy = Create(std::string(name).append(kCloneSuffix), position);
  for (const Template::Part& part : source.parts) part(copy);
  return copy;
}

std::span<Object* const> Scene::FindAll(std::string_view name) const { return Lookup(byName_, name); }
std::span<Object* const> Scene::FindAllWithTag(std::string_view tag) const { return Lookup(byTag_, tag); }
Object* Scene::Find(std::string_view name) const { return FirstOf(FindAll(name)); }
Object* Scene::FindWithTag(std::string_view tag) const { return FirstOf(FindAllWithTag(tag)); }

Object* Scene::FindNearestWithTag(std::string_view tag, Vec2 from) const {
  Object* nearest = nullptr;
  float least = std::numeric_limits<float>::infinity();
  for (Object* object : FindAllWithTag(tag)) {
    const float squared = LengthSquared(object->WorldPosition() - from);
    // The list runs oldest first, so the strict comparison leaves a tie with the older object.
    if (squared < least) {
      least = squared;
      nearest = object;
    }
  }
  return nearest;
}

// Keeps each list sorted by serial, so an object that is listed again returns to its place by age,
// not to the end. Unlisting requires that the object is listed under this very key, since whatever
// stands at the found place is erased.
void Scene::List(Index& index, const std::string& key, Object& object, bool listed) {
  if (key.empty()) return;
  std::vector<Object*>& objects = index[key];
  const auto place = std::lower_bound(objects.begin(), objects.end(), &object,
                                      [](const Object* a, const Object* b) { return a->serial_ < b->serial_; });
  if (listed) {
    objects.insert(place, &object);
  } else {
    objects.erase(place);
  }
}

void Scene::Register(Component& component, StepSet steps) {
  component.serial_ = nextSerial_++;
  if (steps.update) updating_.push_back(&component);
  if (steps.lateUpdate) lateUpdating_.push_back(&component);
  if (steps.render) rendering_.push_back(&component);
  ListIfOfKind(sprites_, component);
  ListIfOfKind(tapAreas_, component);
  ListIfOfKind(audioSources_, component);
  if (auto* canvas = dynamic_cast<Canvas*>(&component)) {
    // Goes in before the first canvas of a higher order, hence after its equals: with orders 0, 5,
    // 5, a new 0 becomes the second and a new 5 the last.
    const auto above = std::find_if(canvases_.begin(), canvases_.end(),
                                    [&](const Canvas* other) { return other->order > canvas->order; });
    canvases_.insert(above, canvas);
  }
}

void Scene::RunStarts() {
  // A first-frame step may bring more components to life, and those start in this frame too.
  while (!starting_.empty()) {
    // Taking the list away leaves an empty one for components that arrive during the batch; the
    // outer loop picks them up.
    std::vector<Component*> batch = std::exchange(starting_, {});
    std::sort(batch.begin(), batch.end(),
              [](const Component* a, const Component* b) { return a->serial_ < b->serial_; });
    for (Component* component : batch) {
      if (!component->live_ || component->started_) continue;
      // Set before the call, so that a component listed twice still starts once.
      component->started_ = true;
      component->Start();
    }
  }
}

void Scene::RunSteps(const std::vector<Component*>& components, void (Component::*step)(float), float dt) {
  // By index, because a step may add components. They have not started, so they wait for the next frame.
  // NOLINTNEXTLINE(modernize-loop-convert)
  for (std::size_t i = 0, count = components.size(); i < count; ++i) {
    Component& component = *components[i];
    if (component.live_ && component.started_) (component.*step)(dt);
  }
}

void Scene::RunUpdates(float dt) { RunSteps(updating_, &Component::Update, dt); }
void Scene::RunLateUpdates(float dt) { RunSteps(lateUpdating_, &Component::LateUpdate, dt); }

void Scene::RunRenders() {
  // Unlike `RunSteps`, this doesn't ask for `started_`: a live component renders even if its
  // `Start` is yet to come.
  for (Component* component : rendering_) {
    if (component->live_) component->Render();
  }
}

void Scene::RunRoutines(float dt) {
  for (RunningRoutine& running : routines_) {
    // The wait of a hidden object's routine stands still, as its seconds aren't counted down.
    if (!running.due || !running.owner || !running.owner->object().shown()) continue;
    Wait& wait = running.routine.wait();
    wait.seconds -= dt;
    // With steps of 0.2, a wait of 0.5 goes 0.3, 0.1, -0.1 and resumes on the third. The overshoot
    // is lost, because the next `co_await` replaces the wait.
    if (!wait.endOfFrame && wait.seconds <= 0) running.routine.Resume();
  }
}

void Scene::RunEndOfFrameRoutines() {
  for (RunningRoutine& running : routines_) {
    // A routine that finished earlier in the frame is still listed here, and resuming a finished
    // coroutine is undefined, hence the check of `done`.
    if (running.owner && !running.routine.done() && running.routine.wait().endOfFrame) running.routine.Resume();
    running.due = true;
  }
  // Erasing the entry destroys its `Routine`, and with it the coroutine's frame, even one paused
  // halfway.
  routines_.remove_if([](const RunningRoutine& running) { return !running.owner || running.routine.done(); });
}

void Scene::RunRemovals(float dt) {
  for (DelayedRemoval& removal : delayedRemovals_) {
    removal.secondsLeft -= dt;
    if (removal.secondsLeft <= 0 && removal.object) removal.object->Destroy();
  }
  std::erase_if(delayedRemovals_, [](const DelayedRemoval& removal) { return removal.secondsLeft <= 0; });
  if (doomed_.empty()) return;

  // NOLINTNEXTLINE(modernize-loop-convert): a component that hears of its removal may doom more objects
  for (std::size_t i = 0; i < doomed_.size(); ++i) NotifyRemoval(*doomed_[i]);
  // Comes after all `OnRemove` calls, which may doom more, and before any object is freed, which
  // would leave these lists dangling.
  DropDoomed(starting_, updating_, lateUpdating_, rendering_, sprites_, tapAreas_, audioSources_, canvases_);
  for (const Ref<Object>& doomed : std::exchange(doomed_, {})) {
    const Object* object = doomed.get();
    if (!object) continue;  // It went with its parent.
    auto& siblings = object->parent_ ? object->parent_->children_ : roots_;
    std::erase_if(siblings, [&](const std::unique_ptr<Object>& sibling) { return sibling.get() == object; });
  }
}

void Scene::NotifyRemoval(Object& object) {
  // An object can be reached twice, as doomed itself and as the child of a doomed parent, but its
  // components hear of it once.
  if (std::exchange(object.removed_, true)) return;
  for (const auto& component : object.components_) component->OnRemove();
  for (const auto& child : object.children_) NotifyRemoval(*child);
}

}  // namespace dustwell
