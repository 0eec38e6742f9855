#include <gtest/gtest.h>

#include <fstream>

#include "platform/base/programs.h"
#include "playtest/temp_folder.h"

namespace dustwell {
namespace {

namespace fs = std::filesystem;

/// A folder with a few things called "opener" in its subfolders: a program, a plain file and a folder.
class FindProgramTest : public testing::Test {
 protected:
  FindProgramTest() {
    for (const char* folder : {"program", "plain", "folder", "empty"}) fs::create_directory(root() / folder);
    MakeFile("program", fs::perms::owner_all);
    MakeFile("plain", fs::perms::owner_read | fs::perms::owner_write);
    fs::create_directory(root() / "folder" / "opener");
  }

  const fs::path& root() const { return temp_.path(); }
  std::string In(const char* folder) const { return (root() / folder).string(); }

 private:
  void MakeFile(const char* folder, fs::perms permissions) {
    const fs::path file = root() / folder / "opener";
    std::ofstream(file) << "#!/bin/sh\n";
    fs::permissions(file, permissions);
  }

  TempFolder temp_;
};

TEST_F(FindProgramTest, FindsOnlyAnExecutableFileAndTakesTheFirstFolderThatHasOne) {
  const fs::path program = root() / "program" / "opener";
  const struct {
    std::string searchPath;
    std::optional<fs::path> found;
  } cases[] = {
      {In("program"), program},
      {In("plain") + ":" + In("folder") + ":" + In("program"), program},
      {"::" + In("program") + ":", program},
      {In("plain") + ":" + In("folder") + ":" + In("empty"), std::nullopt},
      {"", std::nullopt},
      {(root() / "missing").string(), std::nullopt},
  };
  for (const auto& [searchPath, found] : cases) {
    SCOPED_TRACE(searchPath);
    EXPECT_EQ(FindProgram("opener", searchPath), found);
  }
}

}  // namespace
}  // namespace dustwell
