/*
 * Feeds arbitrary bytes to the save decoder, the text typesetter and the running game, and throws
 * when one of them breaks a promise. Each harness is a function in a table, found by name; Replay
 * runs one over files, and MakeSeedCorpus writes files to start from. The texts and colony
 * harnesses keep one engine alive across inputs, so each input must reset or clear what the last
 * one left. Their random choices are seeded from the input itself.
 */
#include "stress/harnesses.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "core/day_times.h"
#include "core/game_manager.h"
#include "core/save_system.h"
#include "platform/base/log.h"
#include "platform/storage/assets.h"
#include "platform/storage/record_stream.h"
#include "playtest/temp_folder.h"
#include "shell/i18n.h"
#include "shell/language_file.h"
#include "shell/languages.h"
#include "shell/scene_numbers.h"
#include "stress/invariants.h"
#include "stress/random_player.h"
#include "stress/rounds.h"
#include "stress/save_mutator.h"
#include "stress/starting_colonies.h"

namespace dustwell {
namespace {

namespace fs = std::filesystem;

constexpr int kTapsPerVisit = 6;
/// The figures that a text is filled in with: a count, and a number as long as the game prints one.
constexpr std::string_view kLongNumber = "-1.234568E+07";
constexpr float kTextSizes[] = {12, 20};
constexpr float kLineWidths[] = {std::numeric_limits<float>::infinity(), 300, 40, 1};
constexpr float kPixelsPerUnit[] = {1, 1.5f};
/// A language's table goes into the seed corpus in pieces of this many lines, as a whole one is slow to draw.
constexpr int kLinesPerPiece = 12;
constexpr int kRandomPlayInputs = 300;
// TextRig saves this as the player's language and FuzzTexts writes its input to the table file of
// the same name, so both must use the one constant.
constexpr std::string_view kFuzzedLanguage = "xx";

std::uint64_t SeedOf(std::string_view input) { return std::hash<std::string_view>{}(input); }

void WriteFile(const fs::path& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Throws instead of asserting, so the checks also run in builds that compile assertions out.
void Require(bool condition, const std::string& fault) {
  if (!condition) throw PlayError(fault);
}

// Input that does not decode is no fault and passes quietly. The comparison is between two
// encodings, not with the input, since different bytes may decode to the same save. Both kinds of
// record are tried on every input.
void FuzzRecord(std::string_view input) {
  if (const std::optional<PlayerData> data = PlayerData::Decode(input)) {
    const std::string written = data->Encode();
    const std::optional<PlayerData> again = PlayerData::Decode(written);
    Require(again && again->Encode() == written, "a save does not come back as itself");
    Require(again->Playable() == data->Playable(), "a save's round trip changes whether it can be played");
  }
  if (const std::optional<std::string> code = ReadTextRecord(input, "LimbaData", "limba")) {
    Require(ReadTextRecord(WriteTextRecord("LimbaData", "limba", *code), "LimbaData", "limba") == code,
            "a language file does not come back as itself");
  }
}

/// The rig of a harness, made at its first input and kept for as long as the process: a fuzzer ends it without
/// unwinding what it made, so the rig's folder is taken away when the process exits.
template <typename Rig>
Rig& Lasting() {
  // The rig is made with new and never deleted, so no destructor runs at exit. The folder's
  // removal is registered only once the rig exists; if its constructor throws, the next call tries
  // again.
  static Rig& rig = *new Rig;
  [[maybe_unused]] static const int cleared = std::atexit([] { rig.folder.Remove(); });
  return rig;
}

/// A game whose language is the fuzzed one, with the English table beside it.
struct TextRig {
  TextRig() {
    SetLogSink([](LogLevel, std::string_view) {});
    fs::copy_file(FindAssets() / "I18n" / "en.txt", folder.path() / "en.txt");
    if (SaveLimbaSystem::SavePlayer(engine.dataFolder(), {std::string(kFuzzedLanguage)})) {
      throw PlayError("the language file can't be written");
    }
    I18n::Begin(engine, folder.path());
  }

  // The order of these members matters: the engine is built from the folder's path and the host,
  // so both must be declared before it.
  TempFolder folder;
  Host host;
  Engine engine{host, {.dataFolder = folder.path()}};
};

void FuzzTexts(std::string_view input) {
  TextRig& rig = Lasting<TextRig>();
  WriteFile(rig.folder.path() / (std::string(kFuzzedLanguage) + ".txt"), input);
  I18n::LoadLanguage();

  Random random(SeedOf(input));
  Typesetter& typesetter = rig.engine.typesetter;
  typesetter.SetLanguage(random.Pick(kLanguages).code);
  for (const auto& [key, value] : I18n::Fields()) {
    // A braced list is evaluated from left to right, so the draws keep their order. Adding or
    // moving one changes every choice after it, and with it what an input tests.
    const TextFormat format{.size = random.Pick(kTextSizes),
                            .bold = random.Between(0, 1) == 1,
                            .align = static_cast<TextAlign>(random.Between(0, 2)),
                            .maxWidth = random.Pick(kLineWidths)};
    const std::shared_ptr<const TextBlock> block = typesetter.Set(I18n::WithFigure(key, kLongNumber), format);
    const TextBitmap bitmap = typesetter.Rasterize(*block, random.Pick(kPixelsPerUnit));
    Require(bitmap.coverage.size() == static_cast<std::size_t>(bitmap.width) * bitmap.height,
            "a text's bitmap is not as large as it says");
  }
}

// The game comes last because it is built from the folder's path and a pointer to the host.
struct ColonyRig {
  ColonyRig() { QuietLog(); }

  TempFolder folder;
  HastyHost host;
  Driver game{{.dataFolder = folder.path()}, &host};
};

/// A save that decodes to no playable colony must be set aside, and a new colony begun.
void RefuseColony(Driver& game, std::string_view input) {
  LoadColony(game, input);
  const DataFolder& folder = game.engine().dataFolder();
  Require(folder.Read("qx.plm.damaged") == input, "an unplayable save was not set aside");
  // The folder outlasts this input, and FuzzColony takes a damaged file as proof that a playable
  // save was refused. One left here would fail the next good input.
  Require(!folder.Delete("qx.plm.damaged"), "a refused save can't be cleared away");
}

void FuzzColony(std::string_view input) {
  const std::optional<PlayerData> data = PlayerData::Decode(input);
  // Undecodable bytes stop here, before the costly rig is made.
  if (!data) return;

  ColonyRig& rig = Lasting<ColonyRig>();
  Driver& game = rig.game;
  const std::uint64_t seed = SeedOf(input);
  // The engine has been used by earlier inputs, so its generator is set again; otherwise the
  // outcome would depend on what ran before.
  game.engine().random = Random(seed);
  if (!data->Playable()) {
    RefuseColony(game, input);
    return;
  }
  LoadColony(game, input);
  Require(GameManager::instance && !game.engine().dataFolder().Exists("qx.plm.damaged"),
          "a playable save was not loaded");

  RandomPlayer player(game, seed);
  HurryThroughADay(game, player);
  game.Draw();
  // Play may have ended outside the colony, and then there is nothing to save. If there is a
  // colony but no file after saving, CheckSave is handed an empty text and not skipped.
  if (!GameManager::instance) return;
  GameManager::instance->SavePlayer();
  CheckSave(game.engine().dataFolder().Read(SaveSystem::kFileName).value_or(""));
}

// The seed comes from the caller and not from the input, so that one save can be varied in many
// ways.
std::optional<std::string> MutateColony(std::string_view input, std::uint64_t seed) {
  Random random(seed);
  return MutateValues(input, random);
}

// Folders are searched one level deep. A path that does not exist is kept as if it were a file, so
// that Replay reports it and does not pass over it. Sorting is needed because a folder is listed
// in no fixed order.
std::vector<fs::path> FilesIn(std::span<const fs::path> paths) {
  std::vector<fs::path> files;
  for (const fs::path& path : paths) {
    if (!fs::is_directory(path)) {
      files.push_back(path);
      continue;
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(path)) {
      if (entry.is_regular_file()) files.push_back(entry.path());
    }
  }
  std::ranges::sort(files);
  return files;
}

// A table en.txt of 30 lines becomes en-1.txt and en-2.txt with 12 lines each and en-3.txt with 6.
// One of 24 lines gives two pieces and no empty third, as the count is back at 0.
void SplitTable(const fs::path& table, const fs::path& folder) {
  std::ifstream in(table);
  std::string piece;
  int lines = 0;
  int pieces = 0;
  const auto flush = [&] {
    WriteFile(folder / fmt::format("{}-{}.txt", table.stem().string(), ++pieces), piece);
    piece.clear();
    lines = 0;
  };
  for (std::string line; std::getline(in, line);) {
    piece.append(line).push_back('\n');
    if (++lines == kLinesPerPiece) flush();
  }
  if (lines > 0) flush();
}

}  // namespace

// The names double as folder names in MakeSeedCorpus, which also spells them out, so a new name
// must be changed there too.
const std::array<Harness, 3> kHarnesses{{
    {"record", FuzzRecord},
    {"texts", FuzzTexts},
    {"colony", FuzzColony, MutateColony},
}};

const Harness* FindHarness(std::string_view name) {
  const auto found = std::ranges::find(kHarnesses, name, &Harness::name);
  return found == kHarnesses.end() ? nullptr : &*found;
}

// Stops at the first input that fails and puts the file's name before the error. The count
// returned lets a caller notice that no files were found.
int Replay(const Harness& harness, std::span<const fs::path> paths) {
  const std::vector<fs::path> files = FilesIn(paths);
  for (const fs::path& file : files) {
    const std::optional<std::string> input = ReadFile(file);
    if (!input) throw std::runtime_error(file.string() + " can't be read");
    try {
      harness.run(*input);
    } catch (const std::exception& error) {
      throw std::runtime_error(file.string() + ": " + error.what());
    }
  }
  return static_cast<int>(files.size());
}

void MakeSeedCorpus(const fs::path& folder) {
  // The folders must exist first, as copying a file does not create them.
  for (const Harness& harness : kHarnesses) fs::create_directories(folder / harness.name);
  QuietLog();
  for (const StartingColony& colony : kStartingColonies) {
    for (const std::uint64_t seed : {1, 2}) {
      const TempFolder data;
      HastyHost host;
      Driver game({.dataFolder = data.path(), .seed = seed}, &host);
      colony.start(game);
      const auto keep = [&](std::string_view stage) {
        if (GameManager::instance) GameManager::instance->SavePlayer();
        // Random play may have left for a new colony, and not yet entered it.
        if (!fs::exists(data.path() / SaveSystem::kFileName)) return;
        const std::string name = fmt::format("{}-{}{}.plm", colony.name, seed, stage);
        for (const std::string_view harness : {"record", "colony"}) {
          // This copy throws if the file exists, so the corpus must go to a folder without earlier
          // saves. The language file below has the same name in every round and therefore
          // overwrites.
          fs::copy_file(data.path() / SaveSystem::kFileName, folder / harness / name);
        }
      };
      keep("");
      RandomPlayer(game, seed).Play(kRandomPlayInputs);
      keep("-played");
      fs::copy_file(data.path() / SaveLimbaSystem::kFileName, folder / "record" / SaveLimbaSystem::kFileName,
                    fs::copy_options::overwrite_existing);
    }
  }
  for (const fs::directory_entry& table : fs::directory_iterator(FindAssets() / "I18n")) {
    SplitTable(table.path(), folder / "texts");
  }
}

// Goes to the menu first, so that the save is not replaced under a running colony, and then enters
// the colony scene with the new file in place. Whether the save was accepted is left for the
// caller to check.
void LoadColony(Driver& game, std::string_view save) {
  game.engine().LoadScene(kMenuScene);
  game.Steps(1);
  if (const std::error_code error = game.engine().dataFolder().Write(SaveSystem::kFileName, save)) {
    throw std::system_error(error);
  }
  game.engine().LoadScene(kColonyScene);
  game.Steps(3);
}

// Jumps the clock to each of five moments of the day, with some random play before each jump and
// two steps after it. The colony is looked for again after browsing because a tap may have left
// it.
void HurryThroughADay(Driver& game, RandomPlayer& player) {
  for (const float second : {kMiddaySecond, kHousingCheckSecond, kNightfallSecond, kDailyResetSecond, kDaySeconds}) {
    if (!GameManager::instance) return;
    game.colony().timpDelay = 0;
    player.Browse(kTapsPerVisit);
    if (GameManager::instance) game.colony().inumaraSecunde = second;
    game.Steps(2);
  }
  player.LeaveWindows();
  // Checks the state in memory, without touching the disk; FuzzColony afterwards checks the file
  // that the game itself writes.
  if (GameManager::instance) CheckSave(PlayerData(game.colony()).Encode());
}

}  // namespace dustwell
