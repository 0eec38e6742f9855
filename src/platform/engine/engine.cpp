#include "platform/engine/engine.h"

#include <algorithm>
#include <stdexcept>

#include "platform/scene/sprite_renderer.h"
#include "platform/ui/canvases.h"

namespace dustwell {

Engine::Engine(Host& host, const EngineDef& def)
    : random(def.seed),
      host_(host),
      dataFolder_(def.dataFolder, def.dataFolderShut),
      saves_(def.saves),
      pointer_(def.safeguards.guardsTaps),
      armsButtons_(def.safeguards.armsButtons),
      scene_(std::make_unique<Scene>(*this)) {
  Resize(def.viewport);
}

Engine::~Engine() = default;

bool Engine::PointerOverUi() { return WidgetAt(*scene_, input().pointer) != nullptr; }

void Engine::Leave() {
  if (scene_->leaving) scene_->leaving();
}

void Engine::AddScene(SceneDef def) { sceneDefs_.push_back(std::move(def)); }

void Engine::LoadScene(int index) { requestedIndex_ = index; }

void Engine::LoadScene(std::string_view name) {
  const auto def =
      std::find_if(sceneDefs_.begin(), sceneDefs_.end(), [&](const SceneDef& d) { return d.name == name; });
  if (def == sceneDefs_.end()) throw std::invalid_argument("There is no scene named " + std::string(name));
  LoadScene(static_cast<int>(def - sceneDefs_.begin()));
}

std::shared_ptr<SceneLoad> Engine::LoadSceneInBackground(int index) {
  backgroundIndex_ = index;
  backgroundLoad_ = std::make_shared<SceneLoad>();
  return backgroundLoad_;
}

void Engine::Resize(Vec2 pixels) {
  viewport_ = {std::max(pixels.x, 1.0f), std::max(pixels.y, 1.0f)};
  scene_->camera.viewport = viewport_;
}

void Engine::Step(Painter* painter) {
  const float dt = kStepSeconds * timeScale;
  ++steps_;
  // Taps made while a scene was being built must not reach the windows that its first frame is about to close.
  if (sceneIndex_ != builtIndex_) scene_->RunStarts();
  pointer_.Route(*scene_, clock());
  // Escape and the back key do the same: close what is on top, as its own way out does.
  for (std::size_t key = std::exchange(keys_, {}).size(); key > 0; --key) {
    const BackKeyTarget target = TopmostWayOut(*scene_);
    if (target.wayOut) {
      target.wayOut->Fire();
    } else if (!target.heldBack && scene_->back) {
      scene_->back();
    }
  }
  scene_->RunStarts();
  scene_->RunUpdates(dt);
  scene_->RunRoutines(dt);
  scene_->contacts.Step();
  scene_->RunLateUpdates(dt);
  if (painter) Draw(*painter);
  scene_->RunEndOfFrameRoutines();
  scene_->RunRemovals(dt);
  sceneIndex_ = builtIndex_;
  if (backgroundLoad_) AdvanceBackgroundLoad();
  if (requestedIndex_) ChangeScene();
}

void Engine::Draw(Painter& painter) {
  scene_->RunRenders();
  DrawWorld(*scene_, painter, clock());
  DrawCanvases(*scene_, painter);
}

void Engine::AdvanceBackgroundLoad() {
  SceneLoad& load = *backgroundLoad_;
  if (load.progress < SceneLoad::kReady) {
    // Never at a leap, so that even a load with nothing to wait for reads as progress.
    constexpr float kLargestRise = 0.15f;
    load.progress = std::min(load.progress + kLargestRise, SceneLoad::kReady * host_.PrepareArt());
  } else if (load.allowActivation) {
    load.done = true;
    LoadScene(backgroundIndex_);
  }
}

void Engine::ChangeScene() {
  builtIndex_ = *std::exchange(requestedIndex_, std::nullopt);
  backgroundLoad_.reset();
  if (sceneEnding) sceneEnding(*scene_);
  scene_.reset();  // First, so that the old scene's components are gone before the new ones register.
  scene_ = std::make_unique<Scene>(*this);
  scene_->camera.viewport = viewport_;
  sceneDefs_.at(builtIndex_).build(*scene_);
}

}  // namespace dustwell
