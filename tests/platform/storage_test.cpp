/*
 * Checks the storage code against real files in a TempFolder that each test makes for itself. The
 * DataFolder tests write, read and count files directly, and the BackgroundWriter tests send bytes
 * through a writer and read them back through the same kind of folder. Errors come back as
 * std::error_code, so EXPECT_FALSE on a call means that it succeeded. A FullDisk object makes
 * writes fail for as long as it lives, which is why its scope matters. The settings tests parse
 * small TOML files, and the record tests work on byte strings in memory.
 */
#include <gtest/gtest.h>

#include <bit>
#include <fstream>

#include "platform/base/random.h"
#include "platform/storage/background_writer.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/record_stream.h"
#include "platform/storage/settings.h"
#include "playtest/temp_folder.h"
#include "support/full_disk.h"

namespace dustwell {
namespace {

using namespace std::string_literals;

// Counts the entries directly inside the folder, with the braces standing for the end iterator.
// Tests compare it with 1 to show that a write leaves no second file beside the real one.
std::size_t FileCount(const std::filesystem::path& folder) {
  return std::distance(std::filesystem::directory_iterator(folder), {});
}

TEST(DataFolder, WritesReadsAndDeletes) {
  const TempFolder temp;
  // Neither of the two nested folders exists yet: reading must cope with that, and the first write
  // must create them.
  const DataFolder folder(temp.path() / "not" / "yet");
  EXPECT_FALSE(folder.Exists("a"));
  EXPECT_EQ(folder.Read("a"), std::nullopt);

  EXPECT_FALSE(folder.Write("a", "a much longer text"));
  // The s suffix keeps the zero byte, so three bytes are written. They are fewer than before, so
  // any rest of the longer text would show in the next read.
  EXPECT_FALSE(folder.Write("a", "x\0y"s));
  EXPECT_EQ(folder.Read("a"), "x\0y"s);
  EXPECT_EQ(FileCount(folder.PathOf("")), 1u);

  EXPECT_FALSE(folder.Delete("a"));
  EXPECT_FALSE(folder.Exists("a"));
  // Deleting a file that is already gone counts as success.
  EXPECT_FALSE(folder.Delete("a"));
}

TEST(DataFolder, AWriteThatRunsOutOfRoomLeavesTheOldFileWhole) {
  const TempFolder temp;
  const DataFolder folder(temp.path());
  ASSERT_FALSE(folder.Write("a", "old"));

  std::error_code error;
  {
    // The block ends before the checks, so the old file is read back after the shortage is over.
    const FullDisk full;
    error = folder.Write("a", std::string(1000, 'n'));
  }

  EXPECT_EQ(error, std::errc::file_too_large);
  EXPECT_EQ(folder.Read("a"), "old");
  EXPECT_EQ(FileCount(temp.path()), 1u);
}

TEST(DataFolder, MovingAsideNeverReplacesAnEarlierFile) {
  const TempFolder temp;
  const DataFolder folder(temp.path());
  // The first round takes the name a.old; the second finds it in use and must go to a.old.2.
  for (const char* text : {"first", "second"}) {
    ASSERT_FALSE(folder.Write("a", text));
    EXPECT_FALSE(folder.MoveAside("a", "a.old"));
  }
  EXPECT_EQ(folder.Read("a.old"), "first");
  EXPECT_EQ(folder.Read("a.old.2"), "second");
  EXPECT_TRUE(folder.MoveAside("a", "a.old")) << "there is nothing left to move";
}

class BackgroundWriterTest : public testing::TestWithParam<Writing> {};

TEST_P(BackgroundWriterTest, WritesTheNewestBytesAndSaysHowTheLastWriteWent) {
  const TempFolder temp;
  const DataFolder folder(temp.path());
  {
    BackgroundWriter writer(folder, "a", GetParam());
    EXPECT_EQ(writer.TakeOutcome(), std::nullopt);
    // Writes may overtake one another off the thread, so the test asks just for the last of the
    // 101 texts, and for one outcome after Finish.
    for (int i = 0; i <= 100; ++i) writer.Write(std::to_string(i));
    writer.Finish();
    EXPECT_EQ(folder.Read("a"), "100");
    EXPECT_EQ(writer.TakeOutcome(), std::error_code());
    EXPECT_EQ(writer.TakeOutcome(), std::nullopt) << "each outcome is told once";
    {
      const FullDisk full;
      writer.Write("lost");
      // Finish must come while the FullDisk still lives: off the thread, the write might otherwise
      // start after the room is back, and succeed.
      writer.Finish();
    }
    EXPECT_EQ(writer.TakeOutcome(), std::errc::file_too_large);
    EXPECT_EQ(folder.Read("a"), "100");
    // No Finish follows, so the writer's destructor at the end of this block has to see the write
    // through.
    writer.Write("last");
  }
  EXPECT_EQ(folder.Read("a"), "last") << "its end waits for the last write";
  EXPECT_EQ(FileCount(temp.path()), 1u);
}

INSTANTIATE_TEST_SUITE_P(Each, BackgroundWriterTest, testing::Values(Writing::OffThread, Writing::InCall),
                         [](const testing::TestParamInfo<Writing>& param) {
                           return param.param == Writing::OffThread ? "OffThread" : "InCall";
                         });

TEST(BackgroundWriter, InTheCallEachWriteHasEndedWhenItReturns) {
  const TempFolder temp;
  const DataFolder folder(temp.path());
  BackgroundWriter writer(folder, "a", Writing::InCall);
  // No Finish between writing and reading: with Writing::InCall the file and the outcome are ready
  // at once.
  writer.Write("first");
  EXPECT_EQ(folder.Read("a"), "first");
  EXPECT_EQ(writer.TakeOutcome(), std::error_code());
  const FullDisk full;
  writer.Write("lost");
  EXPECT_EQ(writer.TakeOutcome(), std::errc::file_too_large);
  EXPECT_EQ(folder.Read("a"), "first");
}

class SettingsTest : public testing::Test {
 protected:
  std::filesystem::path File(std::string_view text) {
    std::filesystem::path path = temp_.path() / "values.toml";
    // The stream is a temporary that closes at the end of this statement, so the text is in the
    // file before the path is returned. A second call in one test replaces the first file.
    std::ofstream(path) << text;
    return path;
  }

  // Returns the message of the runtime_error that the call throws, or an empty text if it throws
  // nothing. A search in the empty text finds nothing, so a missing complaint fails the test too.
  static std::string Complaint(const std::function<void()>& read) {
    try {
      read();
    } catch (const std::runtime_error& error) {
      return error.what();
    }
    return "";
  }

 private:
  TempFolder temp_;
};

TEST_F(SettingsTest, ReadsEachKind) {
  const Settings settings(File("[a]\nwhole = 3\nreal = 0.5\nflag = true\ntext = 'hi'\npoints = [[1, 2.5], [-3, 4]]"));
  EXPECT_EQ(settings.Number("a.whole"), 3);
  EXPECT_EQ(settings.Positive("a.real"), 0.5f);
  EXPECT_TRUE(settings.Flag("a.flag"));
  EXPECT_EQ(settings.Text("a.text"), "hi");
  EXPECT_EQ(settings.Points("a.points"), (std::vector<Vec2>{{1, 2.5f}, {-3, 4}}));
  // The keys come back sorted by name, not in the order of the file.
  EXPECT_EQ(settings.Keys("a"), (std::vector<std::string>{"flag", "points", "real", "text", "whole"}));
}

TEST_F(SettingsTest, ComplaintsNameTheFileAndTheKey) {
  // One bad value for each rule: nan is no usable number, 1e300 is beyond the range of a float,
  // and three numbers in a row are neither a point nor a list of points.
  const Settings settings(File("zero = 0\nodd = nan\nhuge = 1e300\nflag = true\nnone = []\nthree = [1, 2, 3]"));
  const auto expectRejected = [&](auto read, const std::string& key) {
    EXPECT_NE(Complaint([&] { (settings.*read)(key); }).find("values.toml: " + key), std::string::npos) << key;
  };
  for (const char* key : {"absent", "odd", "huge", "flag"}) expectRejected(&Settings::Number, key);
  expectRejected(&Settings::Positive, "zero");
  expectRejected(&Settings::Flag, "zero");
  expectRejected(&Settings::Text, "zero");
  expectRejected(&Settings::Keys, "zero");
  expectRejected(&Settings::Point, "three");
  for (const char* key : {"none", "three"}) expectRejected(&Settings::Points, key);

  // A syntax error belongs to no key, so the complaint gives the line instead.
  EXPECT_NE(Complaint([&] { Settings(File("a = 1\nb = = 2")); }).find("values.toml: line 2"), std::string::npos);
  EXPECT_NE(Complaint([] { Settings("nowhere.toml"); }).find("nowhere.toml"), std::string::npos);
}

// The s suffix keeps the zero bytes. The name stands in a literal of its own because its D is a
// hex digit, which the escape before it would swallow.
const std::string kStreamStart =
    "\x00\x01\0\0\0\xFF\xFF\xFF\xFF\x01\0\0\0\0\0\0\0"
    "\x0C\x02\0\0\0\x08"
    "Dustwell"s;
// A NaN with extra low bits set, to show that the bits themselves survive and not merely the fact
// of being a NaN.
constexpr std::uint32_t kOddNan = 0x7FC12345;

std::string SampleStream() {
  RecordWriter writer("Sample");
  writer.AddFloat("nan", std::bit_cast<float>(kOddNan));
  writer.AddFloats("pair", std::array{1.5f, -0.0f});
  writer.AddText("null", std::nullopt);
  writer.AddText("long", std::string(200, 'x'));
  writer.AddFlag("flag", true);
  return writer.Bytes();
}

TEST(RecordStream, WritesATextRecordByteForByte) {
  const std::string bytes = WriteTextRecord("LimbaData", "limba", "en");
  // The text en is a separate literal for the same reason as above: its e would be read as part of
  // the hex escape.
  EXPECT_EQ(bytes, kStreamStart + "\x05\x01\0\0\0\x09LimbaData\x01\0\0\0\x05limba\x01\x02\0\0\0\x06\x03\0\0\0\x02"s +
                       "en\x0B");
  EXPECT_EQ(ReadTextRecord(bytes, "LimbaData", "limba"), "en");
  // A member that is absent reads as an empty text, whereas a record of another name gives
  // nullopt.
  EXPECT_EQ(ReadTextRecord(bytes, "LimbaData", "other"), "");
  EXPECT_EQ(ReadTextRecord(bytes, "PlayerData", "limba"), std::nullopt);
}

TEST(RecordStream, ValuesComeBackBitForBit) {
  const std::optional<Record> record = ReadRecord(SampleStream(), "Sample");
  ASSERT_TRUE(record);
  // A NaN is unequal even to itself, so the bits are compared.
  EXPECT_EQ(std::bit_cast<std::uint32_t>(std::get<float>(record->at("nan"))), kOddNan);
  const std::vector<float>& pair = *std::get<RecordArray>(record->at("pair"));
  ASSERT_EQ(pair, (std::vector{1.5f, 0.0f}));
  // Minus zero equals zero, so the comparison above cannot tell them apart; the sign bit can.
  EXPECT_TRUE(std::signbit(pair[1]));
  EXPECT_TRUE(std::holds_alternative<std::monostate>(record->at("null")));
  EXPECT_EQ(std::get<std::string>(record->at("long")), std::string(200, 'x'));
  EXPECT_TRUE(std::get<bool>(record->at("flag")));
}

TEST(RecordStream, RejectsStreamsThatLie) {
  const struct {
    const char* lie;
    std::string honest;
    std::string forged;
  } kForgeries[] = {
      {"two billion members", "Sample\x05\0\0\0"s, "Sample\xFF\xFF\xFF\x7F"s},
      {"two billion elements", "\x0F\x03\0\0\0\x02\0\0\0"s, "\x0F\x03\0\0\0\xFF\xFF\xFF\x7F"s},
      {"a negative length", "\x0F\x03\0\0\0\x02\0\0\0"s, "\x0F\x03\0\0\0\xFF\xFF\xFF\xFF"s},
      {"a text of gigabytes", "\xC8\x01x", "\xFF\xFF\xFF\xFF\x7F"},
      {"a length without an end", "\xC8\x01x", std::string(20, '\x80')},
      {"an array that never comes", "\x09\x03\0\0\0"s, "\x09\x63\0\0\0"s},
      {"another root", "\x01\0\0\0\xFF"s, "\x03\0\0\0\xFF"s},
      {"another library", "Dustwell", "Dustbowl"},
      {"a name used twice", "flag", "long"},
  };
  for (const auto& [lie, honest, forged] : kForgeries) {
    std::string bytes = SampleStream();
    // Replaces the first match. If the honest bytes are no longer in the stream, find gives npos
    // and replace throws, so an outdated row fails rather than passing unnoticed.
    bytes.replace(bytes.find(honest), honest.size(), forged);
    EXPECT_FALSE(ReadRecord(bytes, "Sample")) << lie;
  }
}

TEST(RecordStream, ScrambledBytesGiveAWholeRecordOrNothing) {
  Random random(1);
  for (int round = 0; round < 5000; ++round) {
    std::string bytes = SampleStream();
    for (int i = 0; i < 3; ++i) {
      bytes[random.Between(0, static_cast<int>(bytes.size()) - 1)] = static_cast<char>(random.Between(0, 255));
    }
    // Three random bytes may leave the stream readable, so either result is accepted, but a record
    // that is returned must have all five members of the sample.
    if (const std::optional<Record> record = ReadRecord(bytes, "Sample")) {
      EXPECT_EQ(record->size(), 5u);
    }
  }
}

}  // namespace
}  // namespace dustwell
