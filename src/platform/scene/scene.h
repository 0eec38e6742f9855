#pragma once

#include <functional>
#include <list>
#include <span>

#include "platform/base/string_map.h"
#include "platform/scene/camera.h"
#include "platform/scene/contacts.h"
#include "platform/scene/object.h"

namespace dustwell {

class AudioSource;
class Canvas;
class SpriteRenderer;
class TapArea;

/// Owns the objects of one screen of the game, finds them, and runs their steps. The engine decides when.
class Scene {
 public:
  explicit Scene(Engine& engine);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  Camera camera;
  Contacts contacts;
  /// What Escape and the back key do when no window with a way out is open.
  std::function<void()> back;
  /// Runs when the app is about to close or go to the background: for keeping what must not be lost.
  std::function<void()> leaving;
  /// While it is set nothing of the scene is heard, as while a video with a sound of its own covers it: every source
  /// fades out, plays on unheard, and fades back in once it is cleared.
  bool soundHeld = false;

  Engine& engine() const { return engine_; }

  Object& Create(std::string_view name, Vec2 position = {});
  /// A copy of the template, named after it, or after `name`, plus "(Clone)".
  Object& Instantiate(const Template& source, Vec2 position) { return Instantiate(source, position, source.name); }
  Object& Instantiate(const Template& source, Vec2 position, std::string_view name);

  /// Searches see shown objects that are not doomed, oldest first. A span is good until an object with that name or
  /// tag is next created, hidden, retagged or destroyed, so copy it before a loop that does so.
  std::span<Object* const> FindAll(std::string_view name) const;
  std::span<Object* const> FindAllWithTag(std::string_view tag) const;
  Object* Find(std::string_view name) const;
  Object* FindWithTag(std::string_view tag) const;
  /// Of several equally near, the oldest. Null when there is none.
  Object* FindNearestWithTag(std::string_view tag, Vec2 from) const;

  /// The components that the engine and the back ends work from, oldest first, live or not.
  const std::vector<SpriteRenderer*>& sprites() const { return sprites_; }
  const std::vector<TapArea*>& tapAreas() const { return tapAreas_; }
  const std::vector<AudioSource*>& audioSources() const { return audioSources_; }
  /// From the bottom one to the top one.
  const std::vector<Canvas*>& canvases() const { return canvases_; }
  const std::vector<std::unique_ptr<Object>>& roots() const { return roots_; }

 private:
  friend class Component;
  friend class Engine;
  friend class Object;

  using Index = StringMap<std::vector<Object*>>;

  struct RunningRoutine {
    Ref<Component> owner;
    Routine routine;
    bool due = false;  ///< False during the frame in which it was launched.
  };
  struct DelayedRemoval {
    Ref<Object> object;
    float secondsLeft = 0;
  };

  // The phases of a step, in order.
  void RunStarts();
  void RunUpdates(float dt);
  void RunRoutines(float dt);
  void RunLateUpdates(float dt);
  void RunRenders();
  void RunEndOfFrameRoutines();
  void RunRemovals(float dt);

  Object& Create(std::string_view name, Vec2 position, Object* parent);
  void Register(Component& component, StepSet steps);
  static void RunSteps(const std::vector<Component*>& components, void (Component::*step)(float), float dt);
  static void NotifyRemoval(Object& object);
  static void List(Index& index, const std::string& key, Object& object, bool listed);

  Engine& engine_;
  std::uint64_t nextSerial_ = 0;
  Index byName_;
  Index byTag_;
  std::vector<Component*> starting_;
  std::vector<Component*> updating_;
  std::vector<Component*> lateUpdating_;
  std::vector<Component*> rendering_;
  std::vector<SpriteRenderer*> sprites_;
  std::vector<TapArea*> tapAreas_;
  std::vector<AudioSource*> audioSources_;
  std::vector<Canvas*> canvases_;
  std::vector<Ref<Object>> doomed_;
  std::vector<DelayedRemoval> delayedRemovals_;
  std::vector<std::unique_ptr<Object>> roots_;
  std::list<RunningRoutine> routines_;
};

inline Scene& Component::scene() const { return object_->scene(); }
inline Engine& Component::engine() const { return scene().engine(); }

}  // namespace dustwell
