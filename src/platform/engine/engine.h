#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <system_error>
#include <vector>

#include "platform/base/random.h"
#include "platform/base/string_map.h"
#include "platform/engine/host.h"
#include "platform/engine/pointer_router.h"
#include "platform/scene/painter.h"
#include "platform/scene/scene.h"
#include "platform/storage/data_folder.h"
#include "platform/text/typesetter.h"

namespace dustwell {

/// Real seconds per logic step.
inline constexpr float kStepSeconds = 1.0f / 60;

struct SceneDef {
  std::string name;
  std::function<void(Scene&)> build;
};

/// A scene being loaded behind the running one.
struct SceneLoad {
  static constexpr float kReady = 0.9f;

  float progress = 0;  ///< Rises to exactly `kReady`, and stays there until the scene is allowed to take over.
  bool allowActivation = true;
  bool done = false;
};

/// Where a press was made, in canvas units, as the screen showed it.
struct PressedPlace {
  Rect button;
  Rect window;                 ///< That holds the button; the button itself when none does.
  std::vector<Rect> readable;  ///< The texts and buttons of the window.
};

struct EngineDef {
  std::filesystem::path dataFolder;
  /// Why nothing may be written to the data folder, when nothing may.
  std::error_code dataFolderShut;
  std::uint64_t seed = 1;
  Vec2 viewport{1280, 720};  ///< Pixels.
};

/// Runs one scene at a time in fixed steps, and is how its components reach the device. A back end feeds it input,
/// calls `Step` sixty times a second and lends it a painter.
class Engine {
 public:
  Engine(Host& host, const EngineDef& def);
  ~Engine();

  Random random;
  Typesetter typesetter;
  /// Game seconds per real second. It outlives scene changes.
  float timeScale = 1;

  Host& host() const { return host_; }
  const DataFolder& dataFolder() const { return dataFolder_; }
  const Input& input() const { return pointer_.input(); }
  bool PointerOverUi();
  /// Real seconds of steps run so far, for animation.
  float clock() const { return static_cast<float>(steps_) * kStepSeconds; }

  /// Scenes are numbered from 0 in the order they are added.
  void AddScene(SceneDef def);
  /// Changes scene at the end of this step, or of the next one when called between steps.
  void LoadScene(int index);
  void LoadScene(std::string_view name);
  std::shared_ptr<SceneLoad> LoadSceneInBackground(int index);
  Scene& scene() const { return *scene_; }
  /// The number of the last scene to have run a step; -1 before that.
  int sceneIndex() const { return sceneIndex_; }

  /// Tells the player something, whatever the scene: queues the key of a text for the scene's notice bar.
  void Notify(std::string_view textKey);
  /// The same for a text with a place for a figure ("{}"), such as the name of a folder.
  void Notify(std::string_view textKey, std::string_view figure);
  /// The answer to a press that came to nothing: it goes before every other notice, also one on screen, and is shown
  /// beside what was pressed.
  void NotifyAt(std::string_view textKey, const PressedPlace& pressed);
  std::optional<std::string> TakeNotice();
  /// The next notice is the answer to a press.
  bool AnswerWaiting() const { return !notices_.empty() && noticePlaces_.contains(notices_.front()); }
  /// Where the notice goes: beside what was pressed, or, for one that is not an answer, nowhere in particular.
  std::optional<PressedPlace> NoticePlace(std::string_view textKey) const;
  /// What fills the place in the notice's text; "" for one that has none.
  std::string NoticeFigure(std::string_view textKey) const;

  // For back ends.

  Vec2 viewport() const { return viewport_; }
  void Resize(Vec2 pixels);
  /// Input waits for the next step.
  void Send(const PointerEvent& event) { pointer_.Send(event); }
  void Scroll(float notches) { pointer_.Scroll(notches); }
  /// A press there in the next step would be held back by the tap guard; see `PointerRouter`.
  bool GuardsPress(Vec2 pixel) const { return pointer_.Guards(*scene_, pixel, clock() + kStepSeconds); }
  /// Waits for the next step, which presses the topmost window's way out, or does the scene's `back`.
  void SendKey(Key key) { keys_.push_back(key); }
  /// The app is about to close or go to the background.
  void Leave();
  /// Asks the back end to close the app.
  void Quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  /// Turns the tap guard off or on again, to show in a test what it prevents.
  void GuardTaps(bool guarded) { pointer_.SetGuarded(guarded); }
  /// Lets a button with something at stake take a press as soon as it is shown, or makes it wait again (see
  /// `Button::kArmingSeconds`), to show in a test what the wait prevents.
  void ArmButtons(bool arming) { armsButtons_ = arming; }
  bool armsButtons() const { return armsButtons_; }
  /// Called with a scene after its last step, just before it ends, so that a back end can hear what it played in that
  /// step: the click of the button that left it, for one.
  std::function<void(Scene&)> sceneEnding;
  /// Runs one logic step, and draws it when given a painter.
  void Step(Painter* painter = nullptr);
  void Draw(Painter& painter);

 private:
  void AdvanceBackgroundLoad();
  void ChangeScene();

  Host& host_;
  DataFolder dataFolder_;
  Vec2 viewport_;
  PointerRouter pointer_;
  std::vector<Key> keys_;
  bool quitRequested_ = false;
  bool armsButtons_ = true;
  std::uint64_t steps_ = 0;
  std::deque<std::string> notices_;
  StringMap<std::string> noticeFigures_;
  StringMap<PressedPlace> noticePlaces_;
  std::vector<SceneDef> sceneDefs_;
  int sceneIndex_ = -1;
  int builtIndex_ = -1;
  std::optional<int> requestedIndex_;
  std::shared_ptr<SceneLoad> backgroundLoad_;
  int backgroundIndex_ = 0;
  std::unique_ptr<Scene> scene_;
};

}  // namespace dustwell
