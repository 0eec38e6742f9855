/*
 * Runs a playtest script: each line is split into words, the first word picks a command from a
 * table, and the command acts on the game through the Driver. One Interpreter serves the whole
 * script, and what carries over from line to line is the state of the game itself. With audits on,
 * each command that succeeds is followed by checks of the screen, whose faults fail the line just
 * as a wrong argument does. These failures travel as PlayError up to RunScript, which adds the
 * line to the message and ends the script.
 */
#include "playtest/script.h"

#include <fmt/format.h>

#include <charconv>
#include <iomanip>
#include <map>
#include <sstream>

#include "core/colony_fields.h"
#include "core/game_manager.h"
#include "platform/base/numbers.h"
#include "platform/ui/canvases.h"
#include "playtest/figure_audit.h"
#include "playtest/screen_audit.h"

namespace dustwell {
namespace {

using Words = std::vector<std::string>;

constexpr float kEqualWithin = 0.001f;
/// A quick double tap, as a finger makes it.
constexpr float kDoubleTapMilliseconds = 120;

// A # starts a comment only where a word would begin, so a#b is one word. Quotes keep spaces
// inside a word. A blank line, or one with only a comment, gives no words.
Words SplitLine(const std::string& line) {
  std::istringstream stream(line);
  Words words;
  std::string word;
  while ((stream >> std::ws).peek() != '#' && stream >> std::quoted(word)) words.push_back(word);
  return words;
}

// The whole word must be the number: "12px" is refused because reading stops before its end, and
// "+5" because from_chars takes no plus sign.
void Parse(const std::string& word, float& number) {
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
  if (error != std::errc{} || end != word.data() + word.size()) throw PlayError(word + " is not a number");
}

void Parse(const std::string& word, bool& flag) {
  if (word != "true" && word != "false") throw PlayError(word + " is neither true nor false");
  flag = word == "true";
}

void Parse(const std::string& word, std::string& text) { text = word; }

float NumberIn(const std::string& word) {
  float number = 0;
  Parse(word, number);
  return number;
}

// Cuts off the fraction: "2.9" gives 2.
int WholeIn(const std::string& word) { return static_cast<int>(NumberIn(word)); }

std::string ToText(const PlayValue& value) {
  if (const auto* number = std::get_if<float>(&value)) return FormatGeneral(*number);
  return std::visit([](const auto& other) { return fmt::format("{}", other); }, value);
}

// The copy of the found value is there for its type: the word is read as the kind of value that
// the game holds, and throws if it does not fit. Numbers within kEqualWithin count as equal for
// every operator, so 12.0005 against 12 satisfies ==, <= and >=, but not < or >. Flags and texts
// are compared exactly.
bool Holds(const PlayValue& found, const std::string& op, const std::string& word) {
  PlayValue wanted = found;
  std::visit([&](auto& value) { Parse(word, value); }, wanted);
  const auto* number = std::get_if<float>(&found);
  const bool equal = number ? std::abs(*number - std::get<float>(wanted)) <= kEqualWithin : found == wanted;
  if (op == "==") return equal;
  if (op == "!=") return !equal;
  if (op == "<") return !equal && found < wanted;
  if (op == "<=") return equal || found < wanted;
  if (op == ">") return !equal && found > wanted;
  if (op == ">=") return equal || found > wanted;
  throw PlayError(op + " is not a comparison");
}

/// Carries out a script's commands. Each takes the words of its line, the command itself first.
class Interpreter {
 public:
  Interpreter(Driver& driver, std::ostream& output, const ScriptOptions& options)
      : driver_(driver), output_(output), options_(options) {}

  // Needs at least one word. The number of words is checked before the command runs, which lets
  // the functions in the table index their required arguments directly.
  void Run(const Words& words) {
    const auto command = commands_.find(words[0]);
    if (command == commands_.end()) throw PlayError("there is no such command");
    const auto& [arguments, run, optional] = command->second;
    // The 1 is the command itself: doubletap, with one argument and one optional, takes 2 or 3
    // words.
    if (words.size() < arguments + 1 || words.size() > arguments + optional + 1) {
      throw PlayError(optional == 0 ? fmt::format("it takes {} arguments", arguments)
                                    : fmt::format("it takes {} to {} arguments", arguments, arguments + optional));
    }
    // Kept to tell afterwards whether the command moved the game on. Once the command has run,
    // this pointer is only compared, never followed, because the driver may hold another engine by
    // then.
    const Engine* engine = &driver_.engine();
    const float clock = engine->clock();
    run(words);
    const std::optional<LastTap> tap = driver_.TakeLastTap();
    if (!options_.audit) return;
    std::vector<std::string> faults;
    // The tap is judged on the layout that the command left, before AuditScreen tries other screen
    // shapes.
    if (tap) faults = AuditTap(driver_.engine(), *tap);
    for (std::string& fault : AuditScreen(driver_.engine())) faults.push_back(std::move(fault));
    // A figure is held to the colony once a step has shown it: a `set` changes the colony between steps.
    if (&driver_.engine() != engine || driver_.engine().clock() != clock) {
      for (std::string& fault : AuditFigures(driver_.engine())) faults.push_back(std::move(fault));
    }
    // Thrown after all the audits, so one error lists everything that they found.
    if (!faults.empty()) throw PlayError(fmt::format("the screen has faults:\n  {}", fmt::join(faults, "\n  ")));
  }

 private:
  struct Command {
    std::size_t arguments;
    std::function<void(const Words&)> run;
    std::size_t optional = 0;  ///< Arguments that may follow.
  };

  // Scripts give places in canvas units. The scale is read at each use, so it follows the current
  // screen: at 1.5, the words 100 40 become (150, 60).
  Vec2 PixelAt(const std::string& x, const std::string& y) {
    return Vec2{NumberIn(x), NumberIn(y)} * CanvasScale(driver_.scene());
  }

  static Key KeyIn(const std::string& word) {
    if (word == "Escape") return Key::Escape;
    if (word == "Back") return Key::Back;
    throw PlayError(word + " is not a key");
  }

  // The value is read anew for each test, and once more for the message on failure. With
  // ignoreTexts a "text:" condition is never tested: `until` then waits its full time, and
  // `expect` waits 0 seconds.
  void Await(const Words& words, float seconds) {
    if (options_.ignoreTexts && words[1].starts_with("text:")) return driver_.Wait(seconds);
    if (driver_.WaitUntil([&] { return Holds(driver_.Read(words[1]), words[2], words[3]); }, seconds)) return;
    throw PlayError(fmt::format("found {} = {}", words[1], ToText(driver_.Read(words[1]))));
  }

  // Writes straight into the colony's state and plays no step. The field's own type decides how
  // the word is read, so a number field refuses "true".
  void Set(const std::string& name, const std::string& word) {
    const std::optional<FieldPointer> field = FindField(driver_.colony(), name);
    if (!field) throw PlayError("there is no field " + name);
    std::visit([&](auto* value) { Parse(word, *value); }, *field);
  }

  void Save() {
    driver_.colony();  // Fails outside the colony scene.
    GameManager::instance->SavePlayer();
    GameManager::instance->FinishSaving();
  }

  // A button without a named action prints as "button at" and its rectangle. Texts are written
  // with std::quoted, the form that SplitLine reads, so a printed text of one line can be pasted
  // into a script as a single word.
  void ListScreen() {
    for (const Button* button : driver_.ReachableButtons()) {
      output_ << "button";
      for (const Action& action : button->actions) output_ << (action.name.empty() ? "" : " ") << action.name;
      const Rect& rect = button->rect();
      output_ << fmt::format(" at {:.0f} {:.0f} {:.0f} {:.0f}\n", rect.origin.x, rect.origin.y, rect.size.x,
                             rect.size.y);
    }
    for (const std::string& text : driver_.TextsOnScreen()) output_ << "text " << std::quoted(text) << '\n';
  }

  Driver& driver_;
  std::ostream& output_;
  ScriptOptions options_;
  // The first number is the count of required arguments. Since w[0] is the command, a function may
  // use w[1] up to that count untested, but must look at w.size() before an optional one, as
  // doubletap does. The functions hold `this`, which ties the table to the Interpreter that it was
  // built in.
  const std::map<std::string, Command> commands_{
      {"press", {1, [this](const Words& w) { driver_.Press(w[1]); }}},
      {"fire", {1, [this](const Words& w) { driver_.Fire(w[1]); }}},
      {"tap", {1, [this](const Words& w) { driver_.Tap(driver_.FindObject(w[1])); }}},
      {"drag",
       {3,
        [this](const Words& w) {
          driver_.Drag(driver_.FindObject(w[1]), {NumberIn(w[2]), NumberIn(w[3])});
        }}},
      {"wait", {1, [this](const Words& w) { driver_.Wait(NumberIn(w[1])); }}},
      {"steps", {1, [this](const Words& w) { driver_.Steps(WholeIn(w[1])); }}},
      {"until", {4, [this](const Words& w) { Await(w, NumberIn(w[4])); }}},
      {"expect", {3, [this](const Words& w) { Await(w, 0); }}},
      {"set", {2, [this](const Words& w) { Set(w[1], w[2]); }}},
      {"rig", {3, [this](const Words& w) { driver_.Rig(WholeIn(w[1]), WholeIn(w[2]), WholeIn(w[3])); }}},
      {"print", {1, [this](const Words& w) { output_ << fmt::format("{} = {}\n", w[1], ToText(driver_.Read(w[1]))); }}},
      {"doubletap",
       {1, [this](const Words& w) { driver_.DoubleTap(w[1], w.size() > 2 ? NumberIn(w[2]) : kDoubleTapMilliseconds); },
        1}},
      {"tapat", {2, [this](const Words& w) { driver_.TapAt(PixelAt(w[1], w[2])); }}},
      {"drag-screen", {4, [this](const Words& w) { driver_.DragScreen(PixelAt(w[1], w[2]), PixelAt(w[3], w[4])); }}},
      {"key", {1, [this](const Words& w) { driver_.PressKey(KeyIn(w[1])); }}},
      {"buttons", {0, [this](const Words&) { ListScreen(); }}},
      {"save", {0, [this](const Words&) { Save(); }}},
      {"restart", {0, [this](const Words&) { driver_.Restart(); }}},
      {"screenshot", {1, [this](const Words& w) { driver_.Screenshot(w[1]); }}},
  };
};

}  // namespace

// Lines count from 1 with blank lines and comments included, so the number in an error is the
// line's place in the script.
void RunScript(Driver& driver, std::istream& script, std::ostream& output, const ScriptOptions& options) {
  Interpreter interpreter(driver, output, options);
  std::string line;
  for (int number = 1; std::getline(script, line); ++number) {
    const Words words = SplitLine(line);
    try {
      if (words.empty()) continue;
      interpreter.Run(words);
    } catch (const PlayError& error) {
      throw PlayError(fmt::format("line {}: {}: {}", number, line, error.what()));
    }
    // Reached only after a command that succeeded, as the skip above passes over lines without
    // one. It stands outside the try, so an error thrown by this callback goes out without the
    // line added.
    if (options.afterCommand) options.afterCommand(number);
  }
}

}  // namespace dustwell
