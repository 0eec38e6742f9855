#include "core/save_system.h"
#include "shell/i18n.h"
#include "support/game_fixture.h"

namespace dustwell {
namespace {

class FailingDiskTest : public GameTest {
 protected:
  /// A folder in the place of the file's draft makes every write fail.
  void BlockWritesTo(const std::string& file) { std::filesystem::create_directory(folder.path() / (file + ".tmp")); }
};

TEST_F(FailingDiskTest, ARunOfFailedSavesIsAnnouncedOnce) {
  NewColony();
  BlockWritesTo("qx.plm");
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
  BlockWritesTo("lqx.plm");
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
