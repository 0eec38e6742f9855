// Whatever happens during a save, the last good colony loads.

#include <gmock/gmock.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <csignal>

#include "core/save_system.h"
#include "scenes/game.h"
#include "support/game_fixture.h"
#include "system/process.h"

namespace dustwell {
namespace {

namespace fs = std::filesystem;

constexpr float kGoodWood = 777;

void LimitFileSize(rlim_t bytes) {
  const rlimit limit{bytes, bytes};
  setrlimit(RLIMIT_FSIZE, &limit);
}

class SaveSafety : public GameTest {
 protected:
  SaveSafety() {
    PreparedColony([](ColonyState& colony) { colony.Rlemn = kGoodWood; });
  }

  /// What the data folder holds besides the colony, the language and the lock.
  std::vector<std::string> Litter() const {
    std::vector<std::string> names;
    for (const fs::directory_entry& file : fs::directory_iterator(folder.path())) {
      if (file.path().extension() != ".plm" && file.path().filename() != FolderLock::kFileName) {
        names.push_back(file.path().filename());
      }
    }
    return names;
  }

  float WoodOnDisk() {
    ColonyState colony;
    SaveSystem::LoadPlayer(game.engine().dataFolder()).value().ApplyTo(colony);
    return colony.Rlemn;
  }

  /// Saves in a process of its own, after `obstruct`, and expects the player to be told that it failed.
  void ExpectRefusedSave(const std::function<void()>& obstruct) {
    Process saver([&] {
      obstruct();
      state().Rlemn = 1;
      manager().SavePlayer();
      manager().FinishSaving();
      const std::optional<Notice> told = game.engine().notices.Take();
      _exit(told && told->textKey == "notice.save_failed" ? 0 : 1);
    });
    EXPECT_EQ(saver.Wait(), 0);
    EXPECT_THAT(Litter(), testing::IsEmpty());
  }

  /// Starts the game again, as a player would, and expects to find the colony as it was and no litter.
  void ExpectGoodColony(float wood = kGoodWood) {
    const FolderLock lock(game.engine().dataFolder(), Game::KeptFiles());
    ASSERT_FALSE(lock.error());
    Reload();
    EXPECT_EQ(state().Rlemn, wood);
    manager().SavePlayer();
    EXPECT_THAT(Litter(), testing::IsEmpty());
  }
};

TEST_F(SaveSafety, AKillAtAnyMomentLeavesTheLastSaveOrTheOneInHand) {
  constexpr int kKills = 100;
  using Shared = std::atomic<float>;
  void* page = mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  Shared& lastSaved = *new (page) Shared;

  // The bytes are ready beforehand, so that the process spends its whole life in the write.
  std::vector<std::string> saves;
  for (const float wood : {0.0f, 1.0f, 2.0f}) {
    state().Rlemn = wood;
    saves.push_back(PlayerData(state()).Encode());
  }
  for (int kill = 0; kill < kKills; ++kill) {
    lastSaved = -1;
    Process saver([&] {
      // As a copy of the game starts, which clears away the draft of the one killed before.
      const FolderLock lock(game.engine().dataFolder(), Game::KeptFiles());
      for (std::size_t wood = 0;; wood = (wood + 1) % saves.size()) {
        if (!game.engine().dataFolder().Write(SaveSystem::kFileName, saves[wood])) lastSaved = static_cast<float>(wood);
      }
    });
    ASSERT_TRUE(Eventually([&] { return lastSaved >= 0; }));
    saver.Signal(SIGKILL);
    saver.Wait();

    const float last = lastSaved;
    ASSERT_THAT(WoodOnDisk(), testing::AnyOf(last, std::fmod(last + 1, 3.0f)));
    ASSERT_LE(Litter().size(), 1u);
  }
  munmap(page, sizeof(Shared));
  ExpectGoodColony(WoodOnDisk());
}

TEST_F(SaveSafety, TwoCopiesSavingIntoOneFolderNeitherFailNorLeaveLessThanASave) {
  // As if the folder's lock were not to be had: each copy's every save still succeeds, and the file is always whole.
  constexpr int kReads = 300;
  using Shared = std::atomic<int>;
  void* page = mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  Shared& failures = *new (page) Shared(0);
  const auto saver = [&](float wood) {
    state().Rlemn = wood;
    const std::string save = PlayerData(state()).Encode();
    return [&failures, save, &folder = game.engine().dataFolder()] {
      for (;;) {
        if (folder.Write(SaveSystem::kFileName, save)) ++failures;
      }
    };
  };
  Process first(saver(1));
  Process second(saver(2));
  for (int read = 0; read < kReads; ++read) ASSERT_THAT(WoodOnDisk(), testing::AnyOf(1, 2, kGoodWood)) << read;
  first.Signal(SIGKILL);
  second.Signal(SIGKILL);
  first.Wait();
  second.Wait();
  EXPECT_EQ(failures, 0);
  EXPECT_THAT(WoodOnDisk(), testing::AnyOf(1, 2));
  munmap(page, sizeof(Shared));
}

TEST_F(SaveSafety, ASecondCopyIsRefusedTheFolderUntilTheFirstDies) {
  const DataFolder& data = game.engine().dataFolder();
  ASSERT_FALSE(data.Write("qx.plm.tmp", "a draft of an older game"));
  ASSERT_FALSE(data.Write("qx.plm.tmp-12-3", "a draft of a copy that was killed"));
  ASSERT_FALSE(data.Write("qx.plm.damaged", "kept for the player"));
  using Shared = std::atomic<bool>;
  void* page = mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  Shared& held = *new (page) Shared(false);

  Process first([&] {
    const FolderLock lock(data, Game::KeptFiles());
    held = !lock.error();
    pause();
  });
  ASSERT_TRUE(Eventually([&] { return held.load(); }));
  EXPECT_THAT(Litter(), testing::ElementsAre("qx.plm.damaged"));
  EXPECT_EQ(FolderLock(data, Game::KeptFiles()).error(), std::errc::resource_unavailable_try_again);
  first.Signal(SIGKILL);
  first.Wait();
  EXPECT_FALSE(FolderLock(data, Game::KeptFiles()).error());
  munmap(page, sizeof(Shared));
}

TEST_F(SaveSafety, DyingPartWayThroughTheBytesLosesNothing) {
  const std::size_t whole = PlayerData(state()).Encode().size();
  for (const std::size_t written : {std::size_t{0}, whole / 2, whole - 1}) {
    Process saver([&] {
      const FolderLock lock(game.engine().dataFolder(), Game::KeptFiles());
      std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
      LimitFileSize(written);
      state().Rlemn = 1;
      manager().SavePlayer();
      manager().FinishSaving();
    });
    ASSERT_EQ(saver.Wait(), 128 + SIGKILL);
    EXPECT_EQ(Litter().size(), 1u);
  }
  ExpectGoodColony();
}

TEST_F(SaveSafety, AFullFolderIsReportedAndLosesNothing) {
  ExpectRefusedSave([] {
    std::signal(SIGXFSZ, SIG_IGN);
    LimitFileSize(4096);
  });
  ExpectGoodColony();
}

TEST_F(SaveSafety, AnUnwritableFolderIsReportedAndLosesNothing) {
  fs::permissions(folder.path(), fs::perms::owner_write, fs::perm_options::remove);
  ExpectRefusedSave(DropRoot);
  fs::permissions(folder.path(), fs::perms::owner_write, fs::perm_options::add);
  ExpectGoodColony();
}

}  // namespace
}  // namespace dustwell
