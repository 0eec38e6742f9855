#pragma once

#include <functional>
#include <optional>
#include <system_error>
#include <vector>

#include "platform/base/random.h"
#include "platform/engine/host.h"
#include "platform/engine/pointer_router.h"
#include "platform/scene/painter.h"
#include "platform/scene/scene.h"
#include "platform/storage/background_writer.h"
#include "platform/storage/data_folder.h"
#include "platform/text/typesetter.h"
#include "platform/ui/notices.h"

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

/// What keeps a quick second tap from doing harm. The game has both; a test may build an engine without one, to show
/// what it prevents.
struct Safeguards {
  bool guardsTaps = true;   ///< The pointer router's tap guard.
  bool armsButtons = true;  ///< A button with something at stake waits a moment before it takes a press.
};

struct EngineDef {
  std::filesystem::path dataFolder;
  /// Why nothing may be written to the data folder, when nothing may.
  std::error_code dataFolderShut;
  std::uint64_t seed = 1;
  Vec2 viewport{1280, 720};  ///< Pixels.
  Safeguards safeguards;
  /// How the game's saves are written.
  Writing saves = kDeviceWriting;
};

/// Runs one scene at a time in fixed steps, and is how its components reach the device. A back end feeds it input,
/// calls `Step` sixty times a second and lends it a painter.
class Engine {
 public:
  Engine(Host& host, const EngineDef& def);
  ~Engine();

  Random random;
  Typesetter typesetter;
  /// What the player is to be told, whatever the scene.
  Notices notices;
  /// Game seconds per real second. It outlives scene changes.
  float timeScale = 1;

  Host& host() const { return host_; }
  const DataFolder& dataFolder() const { return dataFolder_; }
  Writing saves() const { return saves_; }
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

  /// The scene ends with this step: what it would show now would go with it.
  bool changingScene() const { return requestedIndex_.has_value(); }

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
  /// A button with something at stake waits `Button::kArmingSeconds` after it is shown before it takes a press.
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
  const Writing saves_;
  Vec2 viewport_;
  PointerRouter pointer_;
  std::vector<Key> keys_;
  bool quitRequested_ = false;
  const bool armsButtons_;
  std::uint64_t steps_ = 0;
  std::vector<SceneDef> sceneDefs_;
  int sceneIndex_ = -1;
  int builtIndex_ = -1;
  std::optional<int> requestedIndex_;
  std::shared_ptr<SceneLoad> backgroundLoad_;
  int backgroundIndex_ = 0;
  std::unique_ptr<Scene> scene_;
};

}  // namespace dustwell
