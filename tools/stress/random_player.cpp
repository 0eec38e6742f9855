/*
 * Drives a game with weighted random inputs and checks it after each one. `Play` draws a move,
 * makes it, runs a step and checks, and puts the input's number and name in front of any fault.
 * The moves share a few helpers that choose a pixel and send pointer events; aiming at an object
 * also moves the camera. Choices draw on the player's own generator, so the number and order of
 * draws are part of what a seed means: one draw more changes all that follows.
 */
#include "stress/random_player.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <ostream>

#include "core/game_manager.h"
#include "core/save_system.h"
#include "core/tags.h"
#include "platform/scene/tap_area.h"
#include "shell/scene_numbers.h"
#include "stress/invariants.h"

namespace dustwell {
namespace {

using Kind = PointerEvent::Kind;

// Finger ids run from 0 to 2. `LiftFingers` cancels just these, so a move that used a higher id
// would leave that finger down.
constexpr int kFingers = 3;
constexpr int kStepsPerSecond = 60;
constexpr int kInputsPerDrawing = 8;
/// Several times what the window with the most buttons needs, and longer than the longest that closes by itself.
constexpr int kMostTriesToLeave = 600;

// The sizes take in upright and very wide screens and, last, one with no area at all.
constexpr Vec2 kScreens[] = {{1280, 720}, {1024, 768}, {2400, 1080}, {640, 480}, {720, 1280}, {3840, 480}, {0, 0}};

/// These end the colony's scene or the colony itself, so they are mostly passed over.
bool Abandons(const Button& button) {
  return AnswersTo(button, "GoToMenu") || AnswersTo(button, "AskNewGame") || AnswersTo(button, "NewGame");
}

// Each action adds its name after a space; a button without actions gives an empty text.
std::string NameOf(const Button& button) {
  std::string name;
  for (const Action& action : button.actions) name += " " + action.name;
  return name;
}

}  // namespace

void RandomPlayer::Play(int inputs) {
  for (int input = 1; input <= inputs; ++input) {
    const Move& move = DrawMove();
    // `std::endl` flushes the line before the move is made, so after a crash the trace still ends
    // with the input that was being played.
    if (trace_) *trace_ << input << ' ' << move.name << std::endl;
    try {
      (this->*move.make)();
      // At least one step parts two inputs, even after a move that runs none itself, and the
      // checks see the state after it.
      game_.Steps(1);
      Check();
    } catch (const PlayError& error) {
      throw PlayError(fmt::format("input {} ({}): {}", input, move.name, error.what()));
    }
  }
}

// The loop runs `taps + 1` times: pass 0 taps an object and the others tap buttons, so `Browse(0)`
// still makes one tap.
void RandomPlayer::Browse(int taps) {
  for (int tap = 0; tap <= taps; ++tap) {
    tap == 0 ? TapObject() : TapButton();
    game_.Steps(1);
  }
  DrawUnseen(game_.engine());
  if (InColony()) CheckLock(game_);
}

// Asked before the colony is read for a check, so that in other scenes those checks are passed
// over.
bool RandomPlayer::InColony() const { return GameManager::instance && game_.engine().sceneIndex() == kColonyScene; }

const RandomPlayer::Move& RandomPlayer::DrawMove() {
  static constexpr Move kMoves[] = {
      {"tap a button", 500, &RandomPlayer::TapButton},
      {"hammer a button", 25, &RandomPlayer::HammerButton},
      {"tap an object", 130, &RandomPlayer::TapObject},
      {"tap anywhere", 50, &RandomPlayer::TapAnywhere},
      {"tap twice in one step", 60, &RandomPlayer::TapTwiceInOneStep},
      {"hold a button", 10, &RandomPlayer::HoldButtonThroughAWait},
      {"drag an object", 30, &RandomPlayer::DragObject},
      {"drag anywhere", 20, &RandomPlayer::DragAnywhere},
      {"pinch", 15, &RandomPlayer::Pinch},
      {"stray event", 20, &RandomPlayer::SendStrayEvent},
      {"wheel", 10, &RandomPlayer::TurnWheel},
      {"resize", 8, &RandomPlayer::Resize},
      {"wait briefly", 60, &RandomPlayer::WaitBriefly},
      {"wait long", 6, &RandomPlayer::WaitLong},
      {"leave the windows", 30, &RandomPlayer::LeaveWindows},
      {"restart", 1, &RandomPlayer::Restart},
  };
  int total = 0;
  for (const Move& move : kMoves) total += move.weight;
  const Move* move = kMoves;
  // Walks the table, taking off each weight it passes. A roll of 510 is above the first weight,
  // 500, which leaves 10; that is within the next, 25, so a button is hammered. The roll is never
  // above the total, so the walk ends inside the table.
  for (int roll = random_.Between(1, total); roll > move->weight; ++move) roll -= move->weight;
  return *move;
}

void RandomPlayer::Check() {
  if (OneIn(kInputsPerDrawing)) DrawUnseen(game_.engine());
  if (InColony()) {
    CheckNumbers(game_.colony());
    CheckLock(game_);
  }
  std::optional<std::string> save = game_.engine().dataFolder().Read(SaveSystem::kFileName);
  // This check runs in every scene, since it reads the data folder and not the colony. Only bytes
  // that differ from the last ones are decoded; they are moved into `checkedSave_` first, and
  // `CheckSave` reads them there.
  if (save && save != checkedSave_) CheckSave(checkedSave_ = std::move(*save));
}

void RandomPlayer::LeaveWindows() {
  LiftFingers();
  // Always one of the least tried, so that a way out is found however many buttons lead nowhere.
  std::map<const Button*, int> tries;
  // Waits count as attempts too. A window that never offers a button is given up after 600 waits
  // of 6 steps, which is 60 seconds of play.
  for (int attempt = 0; WindowIsOpen(game_.scene()); ++attempt) {
    if (attempt == kMostTriesToLeave) {
      throw PlayError(
          fmt::format("a window can't be left; the screen says: {}", fmt::join(game_.TextsOnScreen(), " | ")));
    }
    std::vector<Button*> buttons = game_.ReachableButtons();
    // A way out through the menu or a new game doesn't count, as it would end the colony instead
    // of closing the window.
    std::erase_if(buttons, [](const Button* button) { return !InWindow(*button) || Abandons(*button); });
    // A button not seen before enters `tries` with 0, and the first of equals wins. With two
    // buttons that lead nowhere, the first is tapped, then the second with 0 tries against 1, then
    // the first again.
    const auto next = std::ranges::min_element(buttons, {}, [&](const Button* button) { return tries[button]; });
    if (next == buttons.end()) {
      // Nothing to tap yet, but the window may close by itself, so a tenth of a second passes
      // before the next look.
      game_.Steps(kStepsPerSecond / 10);
      continue;
    }
    ++tries[*next];
    Note(NameOf(**next));
    game_.TapAt(game_.PixelOf(**next));
  }
}

void RandomPlayer::TapButton() { Click(ButtonPixel()); }
void RandomPlayer::TapObject() { Click(ObjectPixel()); }
void RandomPlayer::TapAnywhere() { Click(AnyPixel()); }

// The pixel is chosen once, so later clicks land on whatever has come to lie there. With 0 steps
// between them, two clicks fall into the same step.
void RandomPlayer::HammerButton() {
  const Vec2 pixel = ButtonPixel();
  for (int taps = random_.Between(2, 12); taps > 0; --taps) {
    Click(pixel);
    game_.Steps(random_.Between(0, 1));
  }
}

void RandomPlayer::TapTwiceInOneStep() {
  for (int tap = 0; tap < 2; ++tap) Click(OneIn(3) ? ObjectPixel() : ButtonPixel());
}

void RandomPlayer::HoldButtonThroughAWait() {
  const Vec2 pixel = ButtonPixel();
  Send(Kind::Down, pixel);
  WaitBriefly();
  Send(OneIn(4) ? Kind::Cancel : Kind::Up, pixel);
}

void RandomPlayer::DragObject() { DragFrom(ObjectPixel()); }
void RandomPlayer::DragAnywhere() { DragFrom(AnyPixel()); }

void RandomPlayer::Pinch() {
  const int fingers = random_.Between(2, kFingers);
  for (int finger = 0; finger < fingers; ++finger) Send(Kind::Down, OneIn(3) ? ButtonPixel() : AnyPixel(), finger);
  for (int moves = random_.Between(0, 4); moves > 0; --moves) {
    game_.Steps(1);
    const int finger = random_.Between(0, fingers - 1);
    Send(Kind::Move, AnyPixel(), finger);
  }
  // Lifting starts at a random finger and goes round, so each comes up once: with three fingers
  // and `first` at 2, the order is 2, 0, 1.
  const int first = random_.Between(0, fingers - 1);
  for (int lifted = 0; lifted < fingers; ++lifted) {
    game_.Steps(random_.Between(0, 1));
    Send(Kind::Up, AnyPixel(), (first + lifted) % fingers);
  }
}

// The event may have no partner, such as an up or a move for a finger that was never down. The
// lift at the end keeps what is left of it out of the next move.
void RandomPlayer::SendStrayEvent() {
  constexpr Kind kKinds[] = {Kind::Down, Kind::Move, Kind::Up, Kind::Cancel};
  const Kind kind = random_.Pick(kKinds);
  const int finger = random_.Between(0, kFingers - 1);
  Send(kind, ButtonPixel(), finger);
  // A finger left down turns the next tap into a pinch.
  game_.Steps(1);
  TapButton();
  LiftFingers();
}

void RandomPlayer::TurnWheel() { game_.engine().Scroll(random_.Real(-20, 20)); }
void RandomPlayer::Resize() { game_.engine().Resize(random_.Pick(kScreens)); }
void RandomPlayer::WaitBriefly() { game_.Steps(random_.Between(1, kStepsPerSecond)); }

void RandomPlayer::WaitLong() {
  // One time in 4 the wait goes ahead with the windows as they are.
  if (!OneIn(4)) LeaveWindows();
  if (game_.CanPress("VitezaX5")) game_.Press("VitezaX5");
  game_.Steps(random_.Between(1, 60) * kStepsPerSecond);
}

void RandomPlayer::Restart() { game_.Restart(); }

Vec2 RandomPlayer::AnyPixel() {
  // A little beyond the screen too, where a held mouse can go.
  const Vec2 share{random_.Real(-0.05f, 1.05f), random_.Real(-0.05f, 1.05f)};
  // Multiplied by component: on a screen of 1280 by 720, x runs from -64 to 1344 and y from -36 to
  // 756.
  return share * game_.engine().viewport();
}

Vec2 RandomPlayer::ButtonPixel() {
  std::vector<Button*> buttons = game_.ReachableButtons();
  // One time in 20 the buttons that end the colony stay among the choices.
  if (!OneIn(20)) std::erase_if(buttons, [](const Button* button) { return Abandons(*button); });
  if (buttons.empty()) return AnyPixel();
  const Button& button = *random_.Pick(buttons);
  Note(NameOf(button));
  return game_.PixelOf(button);
}

Vec2 RandomPlayer::ObjectPixel() {
  // By kind first, or fifty buildings would crowd out the one bubble.
  std::map<std::string_view, std::vector<Object*>> kinds;
  for (const TapArea* area : game_.scene().tapAreas()) {
    if (area->live()) kinds[area->object().tag()].push_back(&area->object());
  }
  if (kinds.empty()) return AnyPixel();
  const auto placed = kinds.find(tags::kPlacement);
  // While something is being placed, half the draws go straight to it. The other half choose among
  // all kinds, that one included.
  Object& object = *random_.Pick(placed != kinds.end() && OneIn(2) ? placed->second : random_.Pick(kinds).second);
  Note(object.name());

  Camera& camera = game_.scene().camera;
  // With the camera centred on the object, the middle of the viewport is its pixel, and no
  // conversion is needed.
  camera.position = object.Get<TapArea>()->WorldBounds().Center();
  return camera.viewport / 2;
}

void RandomPlayer::Send(Kind kind, Vec2 pixel, int finger) { game_.engine().Send({kind, pixel, finger}); }

void RandomPlayer::Click(Vec2 pixel) {
  Send(Kind::Down, pixel);
  Send(Kind::Up, pixel);
}

void RandomPlayer::DragFrom(Vec2 pixel) {
  Send(Kind::Down, pixel);
  for (int moves = random_.Between(1, 3); moves > 0; --moves) {
    game_.Steps(1);
    // `pixel` keeps the place of the last move, so the finger comes up where the drag ended.
    Send(Kind::Move, pixel = AnyPixel());
  }
  game_.Steps(1);
  Send(OneIn(5) ? Kind::Cancel : Kind::Up, pixel);
}

// Sends a cancel for each id whether that finger is down or not, so callers needn't track which
// ones are.
void RandomPlayer::LiftFingers() {
  for (int finger = 0; finger < kFingers; ++finger) Send(Kind::Cancel, {}, finger);
}

void RandomPlayer::Note(std::string_view what) const {
  if (trace_) *trace_ << "    " << what << std::endl;
}

}  // namespace dustwell
