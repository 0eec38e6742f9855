#include "playtest/driver.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>

#include "core/colony_fields.h"
#include "core/game_manager.h"
#include "platform/engine/pointer_router.h"
#include "platform/scene/tap_area.h"
#include "platform/storage/assets.h"
#include "platform/text/figures.h"
#include "platform/ui/canvases.h"

namespace dustwell {
namespace {

template <typename T>
std::vector<T*> OfKind(const std::vector<Widget*>& widgets) {
  std::vector<T*> matches;
  for (Widget* widget : widgets) {
    if (auto* match = dynamic_cast<T*>(widget)) matches.push_back(match);
  }
  return matches;
}

/// Steps, more than the tap guard ever lasts.
constexpr int kLongestGuard = 60;

std::optional<std::string_view> After(std::string_view prefix, std::string_view text) {
  if (!text.starts_with(prefix)) return std::nullopt;
  return text.substr(prefix.size());
}

/// The text as a number, where the whole of it is one in the plain way: no sign before it but a minus, no space. Not
/// every standard library reads a float with from_chars; strtof reads the "C" locale's, which the game's labels are in.
std::optional<float> WholeNumber(const std::string& text) {
  if (text.empty() || text.front() == '+' || std::isspace(static_cast<unsigned char>(text.front()))) {
    return std::nullopt;
  }
  char* last = nullptr;
  errno = 0;
  const float number = std::strtof(text.c_str(), &last);
  if (errno == ERANGE || last != text.c_str() + text.size()) return std::nullopt;
  return number;
}

}  // namespace

void FireButton(const Scene& scene, std::string_view name) {
  for (Button* button : OfKind<Button>(AllWidgets(scene))) {
    if (AnswersTo(*button, name)) return button->Fire();
  }
  throw PlayError(fmt::format("there is no button {}", name));
}

bool AnswersTo(const Button& button, std::string_view name) {
  return std::any_of(button.actions.begin(), button.actions.end(), [&](const Action& action) {
    const std::string_view full = action.name;
    return !full.empty() && (full == name || full.substr(full.find('.') + 1) == name);
  });
}

Driver::Driver(const EngineDef& def, Host* host)
    : assets_(FindAssets()), def_(def), offscreen_(assets_), host_(host ? *host : offscreen_) {
  // Each step finds its saves written, so that what scripted play sees follows from its inputs alone, without waiting
  // on a thread after every step.
  def_.saves = Writing::InCall;
  Restart();
}

ColonyState& Driver::colony() {
  if (!GameManager::instance) throw PlayError("there is no colony in this scene");
  return GameManager::instance->state;
}

void Driver::Restart() {
  if (game_) def_.viewport = engine().viewport();
  game_.reset();
  game_ = std::make_unique<Game>(host_, assets_, def_);
  engine().sceneEnding = [this](Scene& scene) {
    if (hear) hear(scene);
  };
  Steps(1);
}

void Driver::Rig(int low, int high, int outcome) {
  auto& rig = engine().random.rig;
  rig = [=, earlier = rig](int from, int to) -> std::optional<int> {
    if (from == low && to == high) return outcome;
    return earlier ? earlier(from, to) : std::nullopt;
  };
}

void Driver::Steps(int count) {
  for (int i = 0; i < count; ++i) Step();
}

void Driver::Step() {
  engine().Step();
  // The step's saves are written; how they went is told now, rather than at the next step.
  if (GameManager::instance) GameManager::instance->FinishSaving();
  if (hear) hear(scene());
  if (afterStep) afterStep();
}

void Driver::Wait(float gameSeconds) {
  WaitUntil([] { return false; }, gameSeconds);
}

bool Driver::WaitUntil(const std::function<bool()>& done, float gameSeconds) {
  // Counted in sixtieths, which add up exactly.
  for (double passed = 0; !done(); Step()) {
    if (passed >= std::round(gameSeconds / kStepSeconds)) return false;
    passed += engine().timeScale;
  }
  return true;
}

void Driver::Press(std::string_view button) {
  const Button* found = FindReachable(button);
  const int arming = static_cast<int>(std::ceil(Button::kArmingSeconds / kStepSeconds)) + 2;
  for (int step = 0; found && !found->armed() && step < arming; ++step) {
    Steps(1);
    found = FindReachable(button);
  }
  if (!found) throw PlayError(fmt::format("no button {} can be reached", button));
  TapAt(PixelOf(*found));
}

void Driver::Fire(std::string_view button) {
  if (Button* reachable = FindReachable(button)) {
    reachable->Fire();
  } else {
    FireButton(scene(), button);
  }
  Steps(1);
}

std::vector<Button*> Driver::ReachableButtons() {
  const std::vector<Widget*> shown = ShownWidgets(scene());
  std::vector<Button*> buttons = OfKind<Button>(shown);
  std::erase_if(buttons, [&](const Button* button) {
    return !button->interactable || !Rect{{}, engine().viewport()}.Contains(PixelOf(*button)) ||
           WidgetAt(shown, button->rect().Center()) != button;
  });
  return buttons;
}

std::vector<std::string> Driver::TextsOnScreen() {
  std::vector<std::string> texts;
  for (const Label* label : OfKind<Label>(ShownWidgets(scene()))) {
    // A figure in its sentence reads as the sentence, in the figures the rules write.
    if (!label->pattern.empty()) {
      texts.push_back(FillPattern(label->pattern, label->text));
    } else if (!label->text.empty()) {
      texts.push_back(label->text);
    }
  }
  return texts;
}

Button* Driver::FindReachable(std::string_view name) {
  for (Button* button : ReachableButtons()) {
    if (AnswersTo(*button, name)) return button;
  }
  return nullptr;
}

Vec2 Driver::PixelOf(const Widget& widget) { return widget.rect().Center() * CanvasScale(scene()); }

Object& Driver::FindObject(std::string_view name) {
  const auto tag = After("tag:", name);
  Object* object = tag ? scene().FindWithTag(*tag) : scene().Find(name);
  if (!object) throw PlayError(fmt::format("there is no object {}", name));
  return *object;
}

Vec2 Driver::BringIntoView(Object& object) {
  const TapArea* area = object.Get<TapArea>();
  if (!area) throw PlayError(fmt::format("{} takes no taps", object.name()));
  scene().camera.position = area->WorldBounds().Center();
  if (const std::optional<Vec2> pixel = PixelReaching(object)) return *pixel;
  throw PlayError(fmt::format("{} is covered", object.name()));
}

std::optional<Vec2> Driver::PixelReaching(const Object& object) {
  const TapArea* area = object.Get<TapArea>();
  if (!area) return std::nullopt;
  const Rect bounds = area->WorldBounds();
  const Rect screen{{}, engine().viewport()};
  // Like a player, aim for a part of it that nothing stands in front of.
  constexpr float kAims[] = {0.5f, 0.25f, 0.75f, 0.05f, 0.95f};
  for (const float y : kAims) {
    for (const float x : kAims) {
      const Vec2 pixel = scene().camera.WorldToScreen(bounds.origin + bounds.size * Vec2{x, y});
      if (screen.Contains(pixel) && PressTargetAt(scene(), pixel).object.get() == &object) return pixel;
    }
  }
  return std::nullopt;
}

void Driver::Tap(Object& object) { TapAt(AimAt(object)); }

void Driver::TapAt(Vec2 pixel) {
  AwaitGuard(pixel);
  Widget* widget = WidgetAt(scene(), pixel);
  // The second tap of a double tap comes down within a fingertip of the first.
  constexpr Vec2 kFingertip{22, 22};
  lastTap_ = LastTap{
      .landed = Rect::Around(ToCanvas(scene(), pixel), kFingertip), .widget = widget, .onWidget = widget != nullptr};
  for (Button* button : OfKind<Button>(ShownWidgets(scene()))) lastTap_->shownBefore.emplace_back(button);
  engine().Send({PointerEvent::Kind::Down, pixel});
  engine().Send({PointerEvent::Kind::Up, pixel});
  Steps(2);
}

void Driver::DoubleTapAt(Vec2 pixel, float milliseconds) {
  AwaitGuard(pixel);
  const int between = static_cast<int>(std::lround(milliseconds / 1000 / kStepSeconds));
  engine().Send({PointerEvent::Kind::Down, pixel});
  engine().Send({PointerEvent::Kind::Up, pixel});
  Steps(between);
  engine().Send({PointerEvent::Kind::Down, pixel});
  engine().Send({PointerEvent::Kind::Up, pixel});
  Steps(2);
}

void Driver::DoubleTap(std::string_view button, float milliseconds) {
  const Button* found = FindReachable(button);
  if (!found) throw PlayError(fmt::format("no button {} can be reached", button));
  DoubleTapAt(PixelOf(*found), milliseconds);
}

void Driver::DragScreen(Vec2 from, Vec2 to) {
  constexpr int kMoves = 6;
  AwaitGuard(from);
  engine().Send({PointerEvent::Kind::Down, from});
  Steps(1);
  for (int move = 1; move <= kMoves; ++move) {
    engine().Send({PointerEvent::Kind::Move, from + (to - from) * (static_cast<float>(move) / kMoves)});
    Steps(1);
  }
  engine().Send({PointerEvent::Kind::Up, to});
  Steps(2);
}

void Driver::PressKey(Key key) {
  engine().SendKey(key);
  Steps(2);
}

void Driver::AwaitGuard(Vec2 pixel) {
  // A player who means a second tap where the first one brought something up waits for it; so do scripts.
  for (int step = 0; step < kLongestGuard && engine().GuardsPress(pixel); ++step) Step();
}

Vec2 Driver::AimAt(Object& object) {
  // The camera may settle while the guard is waited for, so the aim is taken again.
  Vec2 pixel = BringIntoView(object);
  for (int step = 0; step < kLongestGuard && engine().GuardsPress(pixel); ++step) {
    Step();
    pixel = BringIntoView(object);
  }
  return pixel;
}

void Driver::Drag(Object& object, Vec2 destination) {
  constexpr float kCloseEnough = 0.001f;
  constexpr int kMostMoves = 8;
  const Ref<Object> dragged = &object;
  const auto arrived = [&] { return dragged && Distance(dragged->WorldPosition(), destination) < kCloseEnough; };

  Vec2 pixel = AimAt(object);
  engine().Send({PointerEvent::Kind::Down, pixel});
  Steps(2);
  // Like a player, it lets go where it can see: the view comes to the destination as the held object's did, and the
  // object keeps to the finger.
  if (const TapArea* area = object.Get<TapArea>()) scene().camera.position = destination + area->bounds.Center();
  // The object need not hang right under the finger, so each move makes up what is still missing.
  for (int move = 0; move < kMostMoves && dragged && !arrived(); ++move) {
    const Camera& camera = scene().camera;
    pixel = pixel + camera.WorldToScreen(destination) - camera.WorldToScreen(dragged->WorldPosition());
    engine().Send({PointerEvent::Kind::Move, pixel});
    Steps(1);
  }
  engine().Send({PointerEvent::Kind::Up, pixel});
  Steps(1);
  if (!arrived()) throw PlayError("the object does not follow the pointer");
}

PlayValue Driver::Read(std::string_view name) {
  if (name == "scene") return static_cast<float>(engine().sceneIndex());
  if (const auto tag = After("tag:", name)) return static_cast<float>(scene().FindAllWithTag(*tag).size());
  if (const auto named = After("name:", name)) return static_cast<float>(scene().FindAll(*named).size());
  if (const auto words = After("text:", name)) {
    const std::vector<std::string> texts = TextsOnScreen();
    return static_cast<float>(std::count_if(
        texts.begin(), texts.end(), [&](const std::string& text) { return text.find(*words) != std::string::npos; }));
  }
  if (const auto labelName = After("label:", name)) {
    const Object* object = scene().Find(*labelName);
    const Label* label = object ? object->Get<Label>() : nullptr;
    if (!label) throw PlayError(fmt::format("there is no label {}", *labelName));
    if (const std::optional<float> number = WholeNumber(label->text)) return *number;
    return label->text;
  }
  const std::optional<FieldPointer> field = FindField(colony(), name);
  if (!field) throw PlayError(fmt::format("there is no value {}", name));
  return std::visit([](const auto* value) { return PlayValue(*value); }, *field);
}

void Driver::Screenshot(const std::filesystem::path& file) {
  if (!host_.SaveScreenshot(engine(), file)) throw PlayError(fmt::format("{} could not be written", file.string()));
}

}  // namespace dustwell
