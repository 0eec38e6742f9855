/*
 * Checks that the game refuses to start on a bad value and names the file and key at fault. For
 * each case the value files are copied to a fresh folder with one key's line replaced, and a Game
 * is constructed on that copy.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "platform/storage/assets.h"
#include "playtest/temp_folder.h"
#include "scenes/game.h"

namespace dustwell {
namespace {

namespace fs = std::filesystem;

struct Damage {
  std::string file;
  std::string key;
  std::string line;  ///< Takes the place of the key's own.
};

/// Copies the designers' files into the folder, with the damage done.
void CopyValues(const fs::path& folder, const Damage& damage) {
  // "start.Rapa" becomes "Rapa =". For a key without a dot, rfind gives npos, and adding 1 wraps
  // to 0, so "tower_range" is kept whole.
  const std::string start = damage.key.substr(damage.key.rfind('.') + 1) + " =";
  for (const fs::directory_entry& file : fs::directory_iterator(FindAssets())) {
    if (file.path().extension() != ".toml") continue;
    std::ifstream in(file.path());
    std::ofstream out(folder / file.path().filename());
    for (std::string line; std::getline(in, line);) {
      out << (file.path().filename() == damage.file && line.starts_with(start) ? damage.line : line) << '\n';
    }
  }
}

TEST(Values, ABadOrMissingOneStopsStartUpNamingTheFileAndTheKey) {
  // Several of these are valid TOML, such as nan, 1.5 or a quoted word, so reading the file is not
  // enough to refuse them: the value itself must be checked.
  const Damage damages[] = {
      {"agents.toml", "tower_range", ""},
      {"colony.toml", "start.nrOameni", ""},
      {"colony.toml", "start.Rapa", "Rapa = 'plenty'"},
      {"colony.toml", "start.nrOameni", "nrOameni = 100000"},  // more than a save may hold
      {"colony.toml", "start.nrOameni", "nrOameni = -2"},
      {"colony.toml", "start.numarConstructori", "numarConstructori = 1.5"},
      {"construction.toml", "build_time.house1", "house1 = 0"},
      {"map.toml", "camera.south_west", "south_west = [1]"},
      {"services.toml", "advertising.video_seconds", "video_seconds = nan"},
  };
  for (const Damage& damage : damages) {
    const TempFolder folder;
    CopyValues(folder.path(), damage);
    Host host;
    EXPECT_THAT([&] { Game(host, folder.path(), {.dataFolder = folder.path()}); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(damage.file + ": " + damage.key)));
  }
}

}  // namespace
}  // namespace dustwell
