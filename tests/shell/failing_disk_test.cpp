/*
 * Runs the game on storage that refuses writes, fails reads or holds damaged data, then checks
 * what the player is told and which files survive. Scripts drive the fixture's game, and the tests
 * look at the screen texts or at the files in its folder. Two tests start a Driver of their own on
 * a folder that can't be used.
 */
#include <unistd.h>

#include <fstream>

#include "core/save_system.h"
#include "shell/i18n.h"
#include "support/full_disk.h"
#include "support/game_fixture.h"
#include "system/process.h"

namespace dustwell {
namespace {

using FailingDiskTest = GameTest;

TEST_F(FailingDiskTest, ARunOfFailedSavesIsAnnouncedOnce) {
  NewColony();
  const FullDisk full;
  Play(R"(save
          steps 1
          expect "text:could not be saved" == 1
          save
          until "text:could not be saved" == 0 10
          save
          steps 1
          expect "text:could not be saved" == 1)");
}

TEST_F(FailingDiskTest, ALanguageThatCannotBeStoredIsNotPassedOverInSilence) {
  const FullDisk full;
  Play("press OpenLanguages\npress LimbaDE");
  EXPECT_EQ(Count("text:could not be saved"), 1);
  EXPECT_EQ(I18n::ActiveCode(), "en");
}

TEST_F(FailingDiskTest, ANewGameKeepsADamagedSave) {
  const DataFolder data(folder.path());
  // Write gives a result that tests true on failure, so this stops the test if the damaged save
  // was never stored.
  ASSERT_FALSE(data.Write(SaveSystem::kFileName, "half a colony"));
  Play("restart\npress AskNewGame");
  NewColony();
  EXPECT_EQ(data.Read("qx.plm.damaged"), "half a colony");
}

TEST_F(FailingDiskTest, TheDamageIsToldOnceTheStartTutorialIsClosed) {
  ASSERT_FALSE(DataFolder(folder.path()).Write(SaveSystem::kFileName, "half a colony"));
  // The two counts of 0 catch a message shown at once and one shown during the 15 seconds the
  // tutorial stays open. Closing it must bring the message within one step, and it must still be
  // there 3 seconds later.
  Play(R"(restart
          press LoadGame
          until scene == 1 10
          expect esteDeschisMeniu == true
          steps 2
          expect "text:could not be read, so a new one begins" == 0
          wait 15
          expect "text:could not be read, so a new one begins" == 0
          press TutorialInceputulJocului
          steps 1
          expect "text:could not be read, so a new one begins" == 1
          wait 3
          expect "text:could not be read, so a new one begins" == 1)");
}

TEST_F(FailingDiskTest, ASaveThatCannotBeReadKeepsThePlayerAtTheMenuUntilItCan) {
  NewColony();
  Play("save\nrestart");
  const std::filesystem::path file = folder.path() / "qx.plm";
  std::filesystem::rename(file, folder.path() / "kept");
  // The link takes the save's name, so the game finds a save but fails to read it, unlike a
  // missing or damaged one.
  std::filesystem::create_symlink(kFailingFile, file);
  Play("press LoadGame\nsteps 2\nexpect scene == 0\nexpect \"text:could not be read from the device\" == 1");
  // The link must still be in place: a failed read is no reason to overwrite the save or set it
  // aside as damaged.
  EXPECT_EQ(std::filesystem::read_symlink(file), kFailingFile);
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "qx.plm.damaged"));

  // This removes the link itself and not its target. The real save then returns without a restart,
  // so the second press has to read the file again.
  std::filesystem::remove(file);
  std::filesystem::rename(folder.path() / "kept", file);
  Play("press LoadGame\nuntil scene == 1 10");
}

TEST_F(FailingDiskTest, ADataFolderThatIsAFileIsNamedAtStartAndANewGameCanStillBePlayed) {
  const TempFolder home;
  const std::filesystem::path file = home.path() / "dustwell";
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // Driver starts.
  std::ofstream(file) << "not a folder";
  Driver cramped({.dataFolder = file});
  cramped.Steps(2);
  EXPECT_THAT(cramped.TextsOnScreen(),
              testing::Contains(testing::HasSubstr("Colonies can't be saved in " + file.string())));
  cramped.Press("NewGame");
  ASSERT_TRUE(cramped.WaitUntil([&] { return cramped.engine().sceneIndex() == 1; }, 10));
  EXPECT_THAT(cramped.TextsOnScreen(), testing::Not(testing::Contains(testing::HasSubstr("could not be deleted"))));
  EXPECT_EQ(ReadFile(file), "not a folder");
}

TEST_F(FailingDiskTest, ANewGameInAnEmptyFolderThatCannotBeWrittenToStartsTheColonyUnsaved) {
  constexpr int kNoReadOnlyDevice = 2;
  const TempFolder empty;
  // The child reports only through its exit status: 0 when the colony started without a complaint,
  // 1 otherwise, 2 when the mount failed. A gtest failure recorded in there would not reach this
  // process.
  Process player([&] {
    if (!MountReadOnly(empty.path())) _exit(kNoReadOnlyDevice);
    Driver cramped({.dataFolder = empty.path()});
    cramped.Steps(2);
    cramped.Press("NewGame");
    const bool started = cramped.WaitUntil([&] { return cramped.engine().sceneIndex() == 1; }, 10);
    const std::vector<std::string> texts = cramped.TextsOnScreen();
    const bool refused = std::ranges::any_of(
        texts, [](const std::string& text) { return text.find("could not be deleted") != std::string::npos; });
    _exit(started && !refused ? 0 : 1);
  });
  EXPECT_EQ(player.Wait(), 0) << "2: no device could be mounted read-only";
}

}  // namespace
}  // namespace dustwell
