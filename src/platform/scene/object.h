#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/base/math.h"
#include "platform/base/ref.h"
#include "platform/scene/routine.h"

namespace dustwell {

class Collider;
class Engine;
class Object;
class Random;
class Scene;

/// A piece of behaviour or data on an object. Override the steps you need, in the public section: the scene only
/// visits components for the steps that they override. `object()` is valid once the constructor has returned.
class Component : public Tracked {
 public:
  virtual ~Component() = default;

  Object& object() const { return *object_; }
  Scene& scene() const;
  Engine& engine() const;
  Random& random() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Enabled, on an object that is shown.
  bool live() const { return live_; }

  /// The first-frame step: once, when the component is first live.
  virtual void Start() {}
  /// The per-frame step. `dt` is the frame time in game seconds.
  virtual void Update(float /*dt*/) {}
  /// After every per-frame step, routine and contact of the frame.
  virtual void LateUpdate(float /*dt*/) {}
  /// Just before a frame is drawn, which a headless run never does: for looks only, never for rules or chance.
  virtual void Render() {}

  /// The pointer went down on the object's `TapArea`.
  virtual void OnTap() {}
  /// On every later step until that pointer is released.
  virtual void OnDrag() {}

  /// Contacts of the object's colliders. A contact is a trigger when either collider is one, else a collision.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(Collider& /*other*/) {}

  /// Just before the object is deleted from a scene that goes on.
  virtual void OnRemove() {}

  /// Runs the routine at once, up to its first wait.
  void Launch(Routine routine);

 private:
  friend class Object;
  friend class Scene;

  void RefreshLive();

  Object* object_ = nullptr;
  std::uint64_t serial_ = 0;
  bool enabled_ = true;
  bool live_ = false;
  bool started_ = false;
};

/// Which of the recurring steps a component class overrides.
struct StepSet {
  bool update = false;
  bool lateUpdate = false;
  bool render = false;
  bool triggerStay = false;

  template <typename T>
  static constexpr StepSet Of() {
    return {.update = !std::is_same_v<decltype(&T::Update), decltype(&Component::Update)>,
            .lateUpdate = !std::is_same_v<decltype(&T::LateUpdate), decltype(&Component::LateUpdate)>,
            .render = !std::is_same_v<decltype(&T::Render), decltype(&Component::Render)>,
            .triggerStay = !std::is_same_v<decltype(&T::OnTriggerStay), decltype(&Component::OnTriggerStay)>};
  }
};

/// A named thing in a scene: a place, a tag, children and components. The scene owns it. Keep a plain pointer to an
/// object that lasts as long as the scene, and a `Ref` to one that may be removed.
class Object final : public Tracked {
 public:
  Vec2 position;  ///< World units, relative to the parent.
  Vec2 scale{1, 1};
  float rotation = 0;  ///< Degrees counter-clockwise. It turns pictures only, not colliders or tap areas.

  Scene& scene() const { return scene_; }
  Object* parent() const { return parent_; }
  const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
  const std::string& name() const { return name_; }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string_view tag);

  /// The object's own switch.
  bool active() const { return active_; }
  void SetActive(bool active);
  void Show() { SetActive(true); }
  void Hide() { SetActive(false); }
  /// It and all its ancestors are active.
  bool shown() const { return shown_; }

  Vec2 WorldPosition() const {
    Vec2 point = position;
    for (const Object* above = parent_; above; above = above->parent_) point = above->position + point * above->scale;
    return point;
  }
  Vec2 WorldScale() const {
    Vec2 total = scale;
    for (const Object* above = parent_; above; above = above->parent_) total = total * above->scale;
    return total;
  }

  Object& CreateChild(std::string_view name, Vec2 localPosition = {});
  /// A direct child, hidden or not.
  Object* FindChild(std::string_view name) const;

  template <typename T, typename... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component), StepSet::Of<T>());
    return added;
  }

  /// The first component of that class, or null.
  template <typename T>
  T* Get() const {
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }

  /// Calls `step` on each live component. The step may add components.
  template <typename... Args>
  void Tell(void (Component::*step)(Args...), Args&&... args) {
    for (std::size_t i = 0; i < components_.size(); ++i) {  // NOLINT(modernize-loop-convert): the list may grow
      if (components_[i]->live()) (*components_[i].*step)(args...);
    }
  }

  /// Whether one of its components has something to do while it touches a trigger. Every touching pair hears of it
  /// in every step, and most have nothing to do, so the others are not told.
  bool answersStay() const { return answersStay_; }

  /// Removes the object and its children at the end of the frame. Searches stop finding them at once.
  void Destroy();
  void DestroyAfter(float gameSeconds);
  bool doomed() const { return doomed_; }

 private:
  friend class Scene;

  Object(Scene& scene, Object* parent, std::string_view name, std::uint64_t serial);
  void Attach(std::unique_ptr<Component> component, StepSet steps);
  void RefreshShown();
  void Doom();
  void RefreshListed();

  Scene& scene_;
  Object* parent_;
  std::uint64_t serial_;
  bool active_ = true;
  bool shown_ = false;
  bool doomed_ = false;
  bool answersStay_ = false;
  bool listed_ = false;   ///< In the scene's search indexes.
  bool removed_ = false;  ///< Its components have had `OnRemove`.
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<Object>> children_;
  std::string name_;
  std::string tag_;
};

/// A recipe for objects. Each part adds something to a fresh object, so several subsystems can each equip the same
/// template without knowing of one another.
struct Template {
  using Part = std::function<void(Object&)>;

  std::string name;
  std::vector<Part> parts;

  void Add(Part part) { parts.push_back(std::move(part)); }
};

/// What the name of every copy of a template ends in.
inline constexpr std::string_view kCloneSuffix = "(Clone)";

/// The name that a copy had before it was given the suffix.
std::string_view WithoutCloneSuffix(std::string_view name);

}  // namespace dustwell
