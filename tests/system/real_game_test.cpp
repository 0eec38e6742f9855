// The `dustwell` program itself, as a player starts it.

#include <gmock/gmock.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <fstream>
#include <thread>

#include "core/save_system.h"
#include "platform/ui/canvases.h"
#include "scenes/game.h"
#include "support/game_fixture.h"
#include "system/virtual_screen.h"

namespace dustwell {
namespace {

using testing::HasSubstr;

/// The fixture's headless game is the program's twin: played in step with it, it knows where the buttons are.
class RealGame : public GameTest {
 protected:
  /// Started from the home folder.
  std::vector<std::string> Command(const std::string& display, std::vector<std::string> options = {}) const {
    // The program is looked for beside the running test, so both have to be built into one folder.
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("dustwell");
    // `env -i` empties the environment, so no setting of the tester's, such as another data
    // folder, reaches the program. `-C` makes the home folder the current one, against which
    // relative options are resolved.
    std::vector<std::string> command = {
        "env", "-i", "-C", home.path(), display, "HOME=" + home.path().string(), "SDL_AUDIODRIVER=none-such", program};
    command.insert(command.end(), options.begin(), options.end());
    return command;
  }

  // Empty while there is no log: the child creates the file, and may not have got that far.
  std::string Output() const { return ReadFile(log).value_or(""); }

  /// Waits until the screen shows the button's face, just inside each of its edges, and gives its middle.
  Vec2 AwaitButton(const VirtualScreen& screen, std::string_view name) {
    const Button* button = game.FindReachable(name);
    if (!button) throw PlayError("the twin has no button " + std::string(name));
    const Vec2 middle = game.PixelOf(*button);
    // Half the size less 4 units on each side, in pixels: a button of 100 by 40 at a scale of 2 is
    // probed 92 pixels to the left and right of its middle and 32 above and below.
    const Vec2 reach = (button->rect().size / 2 - Vec2{4, 4}) * CanvasScale(game.scene());
    const auto face = [&](Vec2 side) { return screen.Shows(middle + side * reach, button->style.paint.fill); };
    // Both the left and the right point must show the fill, but only one of the upper and lower.
    if (!Eventually([&] { return face({-1, 0}) && face({1, 0}) && (face({0, -1}) || face({0, 1})); })) {
      throw PlayError(std::string(name) + " never appeared. The game said: " + Output());
    }
    return middle;
  }

  /// The same, and then, for a button with something at stake, the moment until it takes a click.
  Vec2 AwaitPressable(const VirtualScreen& screen, std::string_view name) {
    const Vec2 middle = AwaitButton(screen, name);
    if (game.FindReachable(name)->stake() != Stake::None) {
      // The twin's clock moves only when it is stepped, while the program's runs in real time, so
      // this has to be a real wait, with a margin of twice the arming time.
      std::this_thread::sleep_for(std::chrono::duration<float>(2 * Button::kArmingSeconds));
    }
    return middle;
  }

  void Click(const VirtualScreen& screen, std::string_view button) {
    // The program is clicked before the twin, because the button is looked up in the twin, which
    // may no longer have it after the press. Leaving out either half would put the two out of
    // step.
    screen.Click(AwaitPressable(screen, button));
    game.Press(button);
  }

  ColonyState Saved() const {
    ColonyState colony;
    colony.versiuneJocNoua = manager().state.versiuneJocNoua;
    // `value()` throws if there is no colony to load, which fails the test.
    SaveSystem::LoadPlayer(DataFolder(data)).value().ApplyTo(colony);
    return colony;
  }

  /// Starts the program and leaves it at a new colony, its start tutorial closed.
  void StartColony(const VirtualScreen& screen, Process& program) {
    Click(screen, "NewGame");
    // Steps the twin alone into the colony; the program gets there in its own time, which the next
    // line waits for.
    Play("until scene == 1 10");
    // Waits for the tutorial's button without clicking it; the tests that go on from here click it
    // themselves.
    AwaitButton(screen, "TutorialInceputulJocului");
    ASSERT_TRUE(program.Running()) << Output();
  }

  std::vector<std::string> FilesInData() const {
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(data)) names.push_back(file.path().filename());
    // A directory is listed in no particular order, and `ElementsAre` expects one.
    std::ranges::sort(names);
    return names;
  }

  // Declared before the two paths that are built from it. The twin keeps its data in the fixture's
  // own folder, so the two games don't meet on disk.
  TempFolder home;
  std::filesystem::path log = home.path() / "output";
  std::filesystem::path data = home.path() / ".local/share/dustwell";
};

TEST_F(RealGame, AMouseTakesItFromTheMenuToAPlacedHouseWithNoSoundDevice) {
  const VirtualScreen screen(game.engine().viewport());
  // Declared after the screen, so it is destroyed first: the program is gone before its display
  // is.
  Process program(Command(screen.variable()), log);

  Click(screen, "NewGame");
  Play("until scene == 1 10");
  Click(screen, "TutorialInceputulJocului");
  const float woodAtFirst = Saved().Rlemn;

  // The house appears at a random spot; on one that is taken, Accept takes no click.
  for (int attempt = 0; attempt < 20 && Saved().cladireNeterminata[1] == 0; ++attempt) {
    Click(screen, "OpenConstructionMenu");
    Click(screen, "CreazaCasa1");
    // The twin tells whether the spot can be built on, but the loop ends on the program's own
    // save, so a click that placed nothing leads to another try, up to 20 in all.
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
  // 0 means that the program handled the signal and left by itself; killed by SIGTERM, which is
  // 15, it would give 143.
  EXPECT_EQ(program.Wait(), 0);
  EXPECT_THAT(Output(), HasSubstr("Playing without sound"));
}

TEST_F(RealGame, ASecondCopyOnTheSameFolderIsRefusedWhileTheFirstRuns) {
  const VirtualScreen screen(game.engine().viewport());
  Process first(Command(screen.variable()), log);
  // With its menu up, the first copy is past its start and has the folder before the second one
  // asks for it.
  AwaitButton(screen, "NewGame");

  const std::filesystem::path secondLog = home.path() / "second";
  // It gets no display, yet must complain of the folder, so the folder is checked first. Its log
  // is its own, as starting a program empties the log it is given.
  Process second(Command("DISPLAY="), secondLog);
  ASSERT_TRUE(Eventually([&] { return !second.Running(); }));
  EXPECT_EQ(second.Wait(), 1);
  EXPECT_THAT(ReadFile(secondLog).value_or(""), HasSubstr("Dustwell is already running with its colony in"));
  EXPECT_TRUE(first.Running());

  // SIGKILL leaves no chance to tidy up, so the third copy shows that a lock doesn't outlive its
  // owner. The wait makes sure that the owner is gone by then.
  first.Signal(SIGKILL);
  first.Wait();
  Process third(Command(screen.variable()), log);
  AwaitButton(screen, "NewGame");
}

TEST_F(RealGame, ClosingTheWindowFromOutsideSavesTheColonyAsAClosingByThePlayerDoes) {
  const VirtualScreen screen(game.engine().viewport());
  Process program(Command(screen.variable()), log);
  StartColony(screen, program);
  Click(screen, "TutorialInceputulJocului");  // Which nothing saves until the game leaves.
  AwaitButton(screen, "OpenGameMenu");
  // Shows that the click is not on disk yet, so that finding it there later can only be due to the
  // closing.
  ASSERT_FALSE(Saved().TutorialInceputJoc);

  screen.DestroyWindows("Dustwell");
  EXPECT_EQ(program.Wait(), 0) << Output();
  EXPECT_TRUE(Saved().TutorialInceputJoc);
}

TEST_F(RealGame, AFileSizeLimitFailsTheSaveAsAFullDiskDoesAndTheGameGoesOn) {
  const VirtualScreen screen(game.engine().viewport());
  // Room for the language, not for the colony. The signal as a shell leaves it for the programs it starts.
  Process program(Command(screen.variable()), log, [] {
    // By default this signal ends the process, and an ignored one would stay ignored in the
    // program; from here, the program survives only by its own doing.
    std::signal(SIGXFSZ, SIG_DFL);
    // 8 << 10 is 8192 bytes for any one file, the log included. With the hard limit as low, an
    // ordinary user's program can't raise it again.
    constexpr rlim_t kBytes = 8 << 10;
    const rlimit limit{kBytes, kBytes};
    setrlimit(RLIMIT_FSIZE, &limit);
  });
  StartColony(screen, program);
  // Stops waiting when the program has ended too, so that a crash is reported at once.
  ASSERT_TRUE(
      Eventually([&] { return !program.Running() || Output().find("Can't save the colony") != std::string::npos; }));
  // The message is put together only if the check fails, when the program has already ended, so
  // its `Wait` doesn't block.
  EXPECT_TRUE(program.Running()) << "ended with " << program.Wait() << ": " << Output();
  EXPECT_FALSE(std::filesystem::exists(data / SaveSystem::kFileName));
  program.Signal(SIGTERM);
  EXPECT_EQ(program.Wait(), 0);
}

// A directory stands where the lock file belongs. It can't be opened for writing even by root,
// whom mere permissions would not stop.
TEST_F(RealGame, AFolderWhoseLockCannotBeHadIsPlayedWithoutWritingToIt) {
  // Another copy may be saving there, and this one can't tell.
  std::filesystem::create_directories(data / FolderLock::kFileName);
  const VirtualScreen screen(game.engine().viewport());
  Process program(Command(screen.variable()), log);
  StartColony(screen, program);
  Click(screen, "TutorialInceputulJocului");
  program.Signal(SIGTERM);
  EXPECT_EQ(program.Wait(), 0);
  EXPECT_THAT(FilesInData(), testing::ElementsAre(FolderLock::kFileName));
  EXPECT_THAT(Output(), HasSubstr("Nothing can be kept in " + data.string()));
}

TEST_F(RealGame, OnlyTheGamesOwnDraftsAreClearedAway) {
  const std::vector<std::string> theGames = {"qx.plm.tmp-12-3", "lqx.plm.tmp-4-56", "qx.plm.tmp"};
  // Near misses of the names above: one number or three in place of two, another first letter,
  // another file's name, a letter for a number.
  const std::vector<std::string> thePlayers = {"thesis.tmp",        "photo.jpg.tmp",    "notes.tmp-12",
                                               "qx.plm.tmp-12",     "qx.plm.tmp-1-2-3", "aqx.plm.tmp-1-2",
                                               "other.plm.tmp-1-2", "qx.plm.tmp-1-x"};
  std::filesystem::create_directories(data);
  for (const auto& names : {theGames, thePlayers}) {
    for (const std::string& name : names) std::ofstream(data / name) << name;
  }
  Process program(Command("DISPLAY="), log);
  // With no display the program ends by itself, but only after the clearing. The lock file that it
  // made stays behind, hence its place in the list below.
  EXPECT_EQ(program.Wait(), 1);

  std::vector<std::string> left = thePlayers;
  left.emplace_back(FolderLock::kFileName);
  EXPECT_THAT(FilesInData(), testing::UnorderedElementsAreArray(left));
}

TEST_F(RealGame, ARelativeDataFolderIsNamedInFull) {
  // The test holds the lock itself, so one program is enough to be refused.
  const FolderLock held(DataFolder(home.path() / "colony"), Game::KeptFiles());
  Process second(Command("DISPLAY=", {"--data-dir", "colony"}), log);
  EXPECT_EQ(second.Wait(), 1);
  // The full stop and space after the path make sure that the name ends there.
  EXPECT_THAT(Output(), HasSubstr("with its colony in " + (home.path() / "colony").string() + ". "));
}

TEST_F(RealGame, WithNoDisplayItSaysSoAndExits) {
  Process program(Command("DISPLAY="), log);
  // Asked before `Wait`, which has no time limit: a program that hangs fails the test here and is
  // killed with `program`.
  ASSERT_TRUE(Eventually([&] { return !program.Running(); }));
  EXPECT_EQ(program.Wait(), 1);
  EXPECT_THAT(Output(), HasSubstr("dustwell: There is no display"));
}

}  // namespace
}  // namespace dustwell
