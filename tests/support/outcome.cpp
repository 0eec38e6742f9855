/*
 * Takes a snapshot of a game and sets two of them, after one tap and after two, against each
 * other, giving each difference as a sentence. Scene, save and colony fields are compared by
 * value; texts, buttons and sounds as sorted lists, where order doesn't count but number does. An
 * empty result means that nothing compared differed.
 */
#include "support/outcome.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/colony_fields.h"
#include "core/game_manager.h"
#include "core/save_system.h"
#include "platform/scene/audio_source.h"

namespace dustwell {
namespace {

std::string Printed(const ColonyField::Pointer& value) {
  return std::visit(
      [](const auto* field) {
        using T = std::remove_cvref_t<decltype(*field)>;
        if constexpr (std::is_same_v<T, Vec2>) {
          return fmt::format("{},{}", field->x, field->y);
        } else {
          // By default fmt prints a float with as many digits as it takes to read the same value
          // back, so comparing the printed forms hides no small change.
          return fmt::format("{}", *field);
        }
      },
      value);
}

void AddOnlyInOne(std::vector<std::string> a, std::vector<std::string> b, std::string_view what,
                  std::vector<std::string>& found) {
  // Both the set difference and the binary search below need sorted input.
  std::ranges::sort(a);
  std::ranges::sort(b);
  std::vector<std::string> only;
  // Repeats count: two of an item against one of it leave one over.
  std::ranges::set_symmetric_difference(a, b, std::back_inserter(only));
  for (const std::string& item : only) {
    const bool once = std::ranges::binary_search(a, item);
    found.push_back(fmt::format("{} \"{}\" {}", what, item, once ? "after one tap only" : "after two only"));
  }
}

}  // namespace

Outcome Observe(Driver& game) {
  Outcome outcome{.scene = game.engine().sceneIndex(),
                  .texts = game.TextsOnScreen(),
                  .saved = SaveSystem::Exists(game.engine().dataFolder())};
  // A text may name the data folder, which differs from game to game.
  const std::string folder = game.engine().dataFolder().root().string();
  for (std::string& text : outcome.texts) {
    if (const std::size_t at = text.find(folder); at != std::string::npos) text.replace(at, folder.size(), "DATA");
  }
  // Without a manager there is no colony to copy, and the field stays empty; `Differences` then
  // skips the colony's fields.
  if (GameManager::instance) outcome.colony = game.colony();
  for (const Button* button : game.ReachableButtons()) outcome.buttons.push_back(NamesOf(*button));
  for (const AudioSource* source : game.scene().audioSources()) {
    // The count is part of the text, so one more start shows up twice: "played 1 times" after one
    // tap only, and "played 2 times" after two only.
    outcome.sounds.push_back(fmt::format("{} played {} times", source->clip(), source->playCount()));
  }
  return outcome;
}

std::string NamesOf(const Button& button) {
  std::string names;
  for (const Action& action : button.actions) names += (names.empty() ? "" : " ") + action.name;
  return names;
}

std::vector<std::string> Differences(Outcome once, Outcome twice) {
  std::vector<std::string> found;
  if (once.scene != twice.scene)
    found.push_back(fmt::format("scene {} after one tap, {} after two", once.scene, twice.scene));
  if (once.saved != twice.saved)
    found.emplace_back(once.saved ? "the save is gone after two taps" : "a save after two taps only");
  if (once.colony && twice.colony) {
    for (const ColonyField& field : SavedFields()) {
      const std::string a = Printed(field.in(*once.colony));
      const std::string b = Printed(field.in(*twice.colony));
      if (a != b) found.push_back(fmt::format("{}: {} after one tap, {} after two", field.name, a, b));
    }
  }
  // The outcomes are this function's own copies, so their lists can be moved out and sorted
  // without touching the caller's.
  AddOnlyInOne(std::move(once.texts), std::move(twice.texts), "text", found);
  AddOnlyInOne(std::move(once.buttons), std::move(twice.buttons), "button", found);
  return found;
}

std::vector<std::string> SoundDifferences(Outcome once, Outcome twice) {
  std::vector<std::string> found;
  AddOnlyInOne(std::move(once.sounds), std::move(twice.sounds), "sound", found);
  return found;
}

}  // namespace dustwell
