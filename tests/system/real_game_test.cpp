// The `dustwell` program itself, as a player starts it.

#include <gmock/gmock.h>

#include <csignal>
#include <thread>

#include "core/save_system.h"
#include "platform/ui/canvases.h"
#include "support/game_fixture.h"
#include "system/virtual_screen.h"

namespace dustwell {
namespace {

using testing::HasSubstr;

/// The fixture's headless game is the program's twin: played in step with it, it knows where the buttons are.
class RealGame : public GameTest {
 protected:
  std::vector<std::string> Command(const std::string& display) const {
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("dustwell");
    return {"env", "-i", display, "HOME=" + home.path().string(), "SDL_AUDIODRIVER=none-such", program};
  }

  std::string Output() const { return ReadFile(log).value_or(""); }

  /// Waits until the screen shows the button's face, just inside each of its edges, and gives its middle.
  Vec2 AwaitButton(const VirtualScreen& screen, std::string_view name) {
    const Button* button = game.FindReachable(name);
    if (!button) throw PlayError("the twin has no button " + std::string(name));
    const Vec2 middle = game.PixelOf(*button);
    const Vec2 reach = (button->rect().size / 2 - Vec2{4, 4}) * CanvasScale(game.scene());
    const auto face = [&](Vec2 side) { return screen.Shows(middle + side * reach, button->style.paint.fill); };
    if (!Eventually([&] { return face({-1, 0}) && face({1, 0}) && (face({0, -1}) || face({0, 1})); })) {
      throw PlayError(std::string(name) + " never appeared. The game said: " + Output());
    }
    return middle;
  }

  /// The same, and then, for a button with something at stake, the moment until it takes a click.
  Vec2 AwaitPressable(const VirtualScreen& screen, std::string_view name) {
    const Vec2 middle = AwaitButton(screen, name);
    if (game.FindReachable(name)->stake() != Stake::None) {
      std::this_thread::sleep_for(std::chrono::duration<float>(2 * Button::kArmingSeconds));
    }
    return middle;
  }

  void Click(const VirtualScreen& screen, std::string_view button) {
    screen.Click(AwaitPressable(screen, button));
    game.Press(button);
  }

  ColonyState Saved() const {
    ColonyState colony;
    colony.versiuneJocNoua = manager().state.versiuneJocNoua;
    SaveSystem::LoadPlayer(DataFolder(home.path() / ".local/share/dustwell")).value().ApplyTo(colony);
    return colony;
  }

  TempFolder home;
  std::filesystem::path log = home.path() / "output";
};

TEST_F(RealGame, AMouseTakesItFromTheMenuToAPlacedHouseWithNoSoundDevice) {
  const VirtualScreen screen(game.engine().viewport());
  Process program(Command(screen.variable()), log);

  Click(screen, "NewGame");
  Play("until scene == 1 10");
  Click(screen, "TutorialInceputulJocului");
  const float woodAtFirst = Saved().Rlemn;

  // The house appears at a random spot; on one that is taken, Accept takes no click.
  for (int attempt = 0; attempt < 20 && Saved().cladireNeterminata[1] == 0; ++attempt) {
    Click(screen, "OpenConstructionMenu");
    Click(screen, "CreazaCasa1");
    if (game.CanPress("ConstruiesteCasa1")) {
      screen.Click(AwaitPressable(screen, "ConstruiesteCasa1"));
      game.Press("AnuleazaConstructiaCasa1");  // The twin keeps its supplies for another try.
    } else {
      Click(screen, "AnuleazaConstructiaCasa1");
    }
    AwaitButton(screen, "OpenGameMenu");
  }
  EXPECT_EQ(Saved().cladireNeterminata[1], CodeOf(BuildingType::House1));
  EXPECT_LT(Saved().Rlemn, woodAtFirst);

  program.Signal(SIGTERM);
  EXPECT_EQ(program.Wait(), 0);
  EXPECT_THAT(Output(), HasSubstr("Playing without sound"));
}

TEST_F(RealGame, ASecondCopyOnTheSameFolderIsRefusedWhileTheFirstRuns) {
  const VirtualScreen screen(game.engine().viewport());
  Process first(Command(screen.variable()), log);
  AwaitButton(screen, "NewGame");

  const std::filesystem::path secondLog = home.path() / "second";
  Process second(Command("DISPLAY="), secondLog);
  ASSERT_TRUE(Eventually([&] { return !second.Running(); }));
  EXPECT_EQ(second.Wait(), 1);
  EXPECT_THAT(ReadFile(secondLog).value_or(""), HasSubstr("Dustwell is already running with its colony in"));
  EXPECT_TRUE(first.Running());

  first.Signal(SIGKILL);
  first.Wait();
  Process third(Command(screen.variable()), log);
  AwaitButton(screen, "NewGame");
}

TEST_F(RealGame, WithNoDisplayItSaysSoAndExits) {
  Process program(Command("DISPLAY="), log);
  ASSERT_TRUE(Eventually([&] { return !program.Running(); }));
  EXPECT_EQ(program.Wait(), 1);
  EXPECT_THAT(Output(), HasSubstr("dustwell: There is no display"));
}

}  // namespace
}  // namespace dustwell
