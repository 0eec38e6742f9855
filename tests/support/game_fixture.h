#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "core/game_manager.h"
#include "playtest/script.h"
#include "playtest/temp_folder.h"
#include "shell/notice_bar.h"

namespace dustwell {

/// The whole game without a window, standing at the main menu.
class GameTest : public testing::Test {
 protected:
  /// Starts a new colony, and closes its tutorial.
  void NewColony() { Play("press NewGame\nuntil scene == 1 10\npress TutorialInceputulJocului"); }

  /// Ends the game without saving, and loads what is on disk.
  void Reload() { Play("restart\npress LoadGame\nuntil scene == 1 10"); }

  /// A colony as `change` leaves a new one, saved and loaded so that its buildings and people stand on the map.
  void PreparedColony(const std::function<void(ColonyState&)>& change) {
    NewColony();
    change(state());
    manager().SavePlayer();
    Reload();
  }

  /// Runs lines of a playtest script; one that fails throws, which fails the test.
  void Play(const std::string& lines) {
    std::istringstream script(lines);
    RunScript(game, script, std::cout);
  }

  /// Until the next restart, every whole-number draw from `low` to `high` gives `outcome`.
  void Rig(int low, int high, int outcome) { game.Rig(low, high, outcome); }

  /// The text of the notice at the foot of the screen, or "" while there is none.
  std::string NoticeOnScreen() {
    const auto* notices = game.FindObject("Notices").Get<NoticeBar>();
    return notices->bar->active() ? notices->label->text : "";
  }

  /// Lets every notice that is queued or on screen go by.
  void AwaitNoNotice() {
    while (game.engine().notices.Take()) {
    }
    game.WaitUntil([this] { return NoticeOnScreen().empty(); }, 60);
  }

  static GameManager& manager() { return *GameManager::instance; }
  ColonyState& state() { return game.colony(); }
  int Count(std::string_view value) { return static_cast<int>(std::get<float>(game.Read(value))); }

  TempFolder folder;
  Driver game{{.dataFolder = folder.path()}};
};

/// Names each case of a parameterised test after its `name`, in the letters that a test name may have.
struct NamedAfterCase {
  template <typename Case>
  std::string operator()(const testing::TestParamInfo<Case>& info) const {
    std::string name = info.param.name;
    std::ranges::replace_if(
        name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
  }
};

/// Writes a finished building into a slot, for `PreparedColony`.
inline void PutBuilding(ColonyState& state, int slot, BuildingType type, Vec2 position) {
  state.NumeCladire[slot] = CodeOf(type);
  state.LocatieCladire[slot] = position;
  state.viataCladire[slot] = 100;
  state.nrOameniCuCasa += InfoOf(type).housing;
}

}  // namespace dustwell
