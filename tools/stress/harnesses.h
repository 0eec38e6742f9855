#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "playtest/driver.h"

// What the fuzz harnesses do with one input. A fault throws, or is stopped by a sanitizer. Each harness keeps one game
// for all of its inputs, and draws its chance from the input alone, so that an input that finds a fault finds it again.

namespace dustwell {

struct Harness {
  std::string_view name;
  void (*run)(std::string_view input);
  /// Changes an input in a way that suits the harness, from the seed alone; nothing leaves it to byte mutation.
  std::optional<std::string> (*mutate)(std::string_view input, std::uint64_t seed) = nullptr;
};

/// "record": the record reader, and a round trip through it and the writer.
/// "texts": a language's table as the game reads it, with every text filled in, shaped, wrapped and drawn.
/// "colony": a save that the reader takes as playable, loaded, hurried through a day with random taps, and saved;
/// one that it reads but can't play from, refused and kept.
extern const std::array<Harness, 3> kHarnesses;

const Harness* FindHarness(std::string_view name);

/// Gives every file named, and every file in a folder named, to the harness. Returns how many there were.
int Replay(const Harness& harness, std::span<const std::filesystem::path> paths);

/// Writes seed inputs for each harness into a folder of its name under `folder`: saves of real colonies, new, full,
/// with a team away, and after random play, and pieces of every language's table.
void MakeSeedCorpus(const std::filesystem::path& folder);

/// The colony scene, entered through the menu so that the colony that is left can't save over the bytes.
void LoadColony(Driver& game, std::string_view save);

class RandomPlayer;
/// Takes the colony through a day's work without the wait, taps about on the way, closes its windows, and checks
/// that its save would load.
void HurryThroughADay(Driver& game, RandomPlayer& player);

}  // namespace dustwell
