/*
 * Checks a search for an executable along a colon-separated path, and a runner that turns a
 * command line into options, operands and an exit status. The search runs against real files and
 * permissions in a temporary folder. The runner is given one argument list after another; its body
 * notes what it was handed, and both output streams are captured around the call. Status 0 stands
 * for success or help, 2 for misuse and 1 for a failure in the body.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "platform/base/command_line.h"
#include "platform/base/programs.h"
#include "playtest/temp_folder.h"

namespace dustwell {
namespace {

namespace fs = std::filesystem;

/// A folder with a few things called "opener" in its subfolders: a program, a plain file and a folder.
class FindProgramTest : public testing::Test {
 protected:
  FindProgramTest() {
    // The folders must exist before MakeFile runs, as an ofstream creates a file but not its
    // folder.
    for (const char* folder : {"program", "plain", "folder", "empty"}) fs::create_directory(root() / folder);
    MakeFile("program", fs::perms::owner_all);
    MakeFile("plain", fs::perms::owner_read | fs::perms::owner_write);
    // A folder commonly has execute permission too, so the kind of the entry matters as well as
    // its permission bits.
    fs::create_directory(root() / "folder" / "opener");
  }

  const fs::path& root() const { return temp_.path(); }
  std::string In(const char* folder) const { return (root() / folder).string(); }

 private:
  void MakeFile(const char* folder, fs::perms permissions) {
    const fs::path file = root() / folder / "opener";
    // The temporary stream is closed at the end of this statement, before the permissions change.
    std::ofstream(file) << "#!/bin/sh\n";
    fs::permissions(file, permissions);
  }

  TempFolder temp_;
};

TEST_F(FindProgramTest, FindsOnlyAnExecutableFileAndTakesTheFirstFolderThatHasOne) {
  const fs::path program = root() / "program" / "opener";
  // Empty entries beside a colon are passed over, and a missing folder gives no result rather than
  // an exception.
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

/// A program with a number, a switch and at least one operand, run on a table of command lines.
TEST(RunProgram, ReadsTheTableAndAnswersWhatMakesNoSenseWithTheUsage) {
  const struct {
    std::vector<std::string> arguments;
    int status;
    std::string operands;  // as the body saw them, after the seed and the flag
    std::string_view out;  // a part of what it wrote out
    std::string_view err;  // a part of what it wrote to the error stream
  } cases[] = {
      {{"a"}, 0, "1 0 a", "", ""},
      {{"--seed", "7", "--loud", "a", "b"}, 0, "7 1 a b", "", ""},
      {{"--help"}, 0, "", "  --seed N  of the first round", ""},
      {{"--version"}, 2, "", "", "can't make sense of --version"},
      {{}, 2, "", "", "wants FILE..."},
      {{"--seed", "x", "a"}, 2, "", "", "can't make sense of --seed x\n\nUsage: tool [OPTION]... FILE..."},
      {{"--seed"}, 2, "", "", "can't make sense of --seed"},
      {{"--quiet", "a"}, 2, "", "", "can't make sense of --quiet"},
      {{"odd"}, 2, "", "", "tool: no odd files\n\nUsage:"},
      {{"broken"}, 1, "", "", "tool: it broke\n"},
  };
  for (const auto& [arguments, status, operands, out, err] : cases) {
    // The options write into these variables, so each case needs fresh ones: a seed left at 7
    // would spoil a later case that expects 1.
    std::uint64_t seed = 1;
    bool loud = false;
    std::string seen;
    const CommandLine line{.operands = "FILE...",
                           .purpose = "Tries things.",
                           .options = {Whole("--seed", "of the first round", seed), Flag("--loud", "say more", loud)},
                           .operandCount = 1,
                           .moreOperands = true};
    // Messages begin with "tool:", the last part of this path.
    std::vector<std::string> words = {"/bin/tool"};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // Pointers are taken once words is complete; a later insertion could move the strings and
    // leave them dangling.
    for (std::string& word : words) argv.push_back(word.data());

    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int given = RunProgram(static_cast<int>(argv.size()), argv.data(), line, [&](const auto& files) {
      // Both throw before seen is set, so it stays empty. A Misuse gives status 2 and the usage,
      // the other exception status 1.
      if (files[0] == "odd") throw Misuse("no odd files");
      if (files[0] == "broken") throw std::runtime_error("it broke");
      seen = fmt::format("{} {} {}", seed, loud ? 1 : 0, fmt::join(files, " "));
      return 0;
    });
    // Ends the capture, so that failures reported below reach the real output.
    const std::string written = testing::internal::GetCapturedStdout();
    const std::string complained = testing::internal::GetCapturedStderr();
    const std::string what = fmt::format("{}", fmt::join(arguments, " "));
    EXPECT_EQ(given, status) << what;
    EXPECT_EQ(seen, operands) << what;
    EXPECT_THAT(written, testing::HasSubstr(std::string(out))) << what;
    EXPECT_THAT(complained, testing::HasSubstr(std::string(err))) << what;
  }
}

}  // namespace
}  // namespace dustwell
