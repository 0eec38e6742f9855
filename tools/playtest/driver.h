#pragma once

#include <functional>
#include <stdexcept>
#include <variant>

#include "core/colony_state.h"
#include "platform/sdl/offscreen.h"
#include "platform/ui/widgets.h"
#include "scenes/game.h"

namespace dustwell {

/// A step of scripted play that could not be done, or an expectation that did not hold.
struct PlayError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

using PlayValue = std::variant<float, bool, std::string>;

/// Where the last tap landed, and on what.
struct LastTap {
  Rect landed;         ///< In canvas units: the fingertip, around the point of the tap.
  Ref<Widget> widget;  ///< Empty for a tap on the world.
  bool onWidget = false;
  std::vector<Ref<Widget>> shownBefore;  ///< The buttons on screen as the finger came down.
};

/// Runs the actions of the first button that answers to the name, shown or not.
void FireButton(const Scene& scene, std::string_view name);

/// A button answers to each of its actions' names, with or without the class.
bool AnswersTo(const Button& button, std::string_view name);

/// Plays the real game without a window, through the same pointer path as a finger. Everything that can't be done
/// throws `PlayError`.
class Driver {
 public:
  /// Starts the game at the main menu. Without a host of the caller's, screenshots are drawn off screen.
  explicit Driver(const EngineDef& def, Host* host = nullptr);

  Engine& engine() { return game_->engine(); }
  Scene& scene() { return engine().scene(); }
  /// The live colony.
  ColonyState& colony();

  /// Ends the game without saving, and starts it again on the same data folder.
  void Restart();

  /// Until the next restart, every whole-number draw from `low` to `high` gives `outcome`.
  void Rig(int low, int high, int outcome);

  void Steps(int count);
  void Wait(float gameSeconds);
  /// Called after every step, to watch the game as it goes.
  std::function<void()> afterStep;
  /// Called with the scene after every step, and once more as a scene ends, to hear everything that it plays.
  std::function<void(Scene&)> hear;
  /// Steps until `done` holds. False when it still does not after that much game time.
  bool WaitUntil(const std::function<bool()>& done, float gameSeconds);

  /// Taps the button once it takes a press: one with something at stake waits, as a player who reads it would.
  void Press(std::string_view button);
  bool CanPress(std::string_view button) { return FindReachable(button) != nullptr; }
  /// Runs a button's actions, shown or not.
  void Fire(std::string_view button);
  /// The buttons that a finger could press now.
  std::vector<Button*> ReachableButtons();
  Button* FindReachable(std::string_view name);
  /// Its middle, as of the last layout.
  Vec2 PixelOf(const Widget& widget);
  std::vector<std::string> TextsOnScreen();

  /// An object's full name, or "tag:" and a tag.
  Object& FindObject(std::string_view name);
  void Tap(Object& object);
  /// Brings the object into view, once the tap guard no longer holds a press there back, and gives a pixel at which a
  /// tap reaches it. Fails when a window covers it.
  Vec2 AimAt(Object& object);
  /// A pixel on screen at which a tap would reach the object where the camera is now, if there is one.
  std::optional<Vec2> PixelReaching(const Object& object);
  void TapAt(Vec2 pixel);
  /// Two taps at one spot, that many milliseconds apart; 0 sends both in one step. Only the first waits out the guard.
  void DoubleTapAt(Vec2 pixel, float milliseconds);
  void DoubleTap(std::string_view button, float milliseconds);
  /// One finger down at `from`, moved in a straight line, and lifted at `to`; in pixels.
  void DragScreen(Vec2 from, Vec2 to);
  void PressKey(Key key);
  /// The last tap since the last call, if there was one.
  std::optional<LastTap> TakeLastTap() {
    // Only an engaged optional is moved: moving an empty one copies its unset flag, which the sanitizer reports.
    if (!lastTap_) return std::nullopt;
    LastTap taken = std::move(*lastTap_);
    lastTap_.reset();
    return taken;
  }
  void Drag(Object& object, Vec2 destination);

  /// A colony field, "scene", a count: "tag:Om", "name:Pumpkin", "text:Waiting for", or the text of a label, as a
  /// number where it is one: "label:figure.water".
  PlayValue Read(std::string_view name);
  /// Draws a frame, and waits for it to be finished.
  void Draw() { offscreen_.Draw(engine()); }
  Offscreen& offscreen() { return offscreen_; }
  void Screenshot(const std::filesystem::path& file);

 private:
  void Step();
  /// Lets time pass until a press at that pixel would no longer be held back by the tap guard.
  void AwaitGuard(Vec2 pixel);
  /// Moves the camera to the object, and gives a pixel at which a tap reaches it.
  Vec2 BringIntoView(Object& object);

  std::filesystem::path assets_;
  EngineDef def_;
  Offscreen offscreen_;
  Host& host_;
  std::unique_ptr<Game> game_;
  std::optional<LastTap> lastTap_;
};

}  // namespace dustwell
