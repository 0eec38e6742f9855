#pragma once

#include <functional>
#include <iosfwd>

#include "playtest/driver.h"

namespace dustwell {

/// A share of a long run, in a game of its own, so that a fault can be repeated without all that came before it.
struct Round {
  Driver& game;  ///< Stands in the round's starting colony.
  std::uint64_t seed;
  int inputs;
  std::ostream* trace;  ///< Where to say what each input is, or null.
};

struct RoundsDef {
  std::string_view purpose;  ///< For the usage.
  int inputsPerRound;
  std::function<void(const Round&)> play;
};

/// A real screenshot takes as long as thousands of inputs. Here every other one fails, and the rest are empty.
class HastyHost final : public Host {
 public:
  bool SaveScreenshot(Engine& engine, const std::filesystem::path& file) override;

 private:
  int screenshots_ = 0;
};

/// Keeps the log quiet, but for a missing text, which throws `PlayError`.
void QuietLog();

/// The whole of a stress program: reads the command line, and plays rounds until the inputs are used up or one throws.
/// Gives the exit status.
int RunRounds(int argc, char** argv, const RoundsDef& def);

}  // namespace dustwell
