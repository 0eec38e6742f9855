#include "core/save_system.h"
#include "shell/i18n.h"
#include "support/full_disk.h"
#include "support/game_fixture.h"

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
  ASSERT_FALSE(data.Write(SaveSystem::kFileName, "half a colony"));
  Play("restart\npress AskNewGame");
  NewColony();
  EXPECT_EQ(data.Read("qx.plm.damaged"), "half a colony");
}

}  // namespace
}  // namespace dustwell
