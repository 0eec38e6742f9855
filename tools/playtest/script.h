#pragma once

#include <functional>
#include <iosfwd>

#include "playtest/driver.h"

namespace dustwell {

struct ScriptOptions {
  /// Fails at the first command that leaves a screen with a fault of layout.
  bool audit = false;
  /// Passes over expectations about words on screen, so that a journey can be run in any language.
  bool ignoreTexts = false;
  /// Runs after each command that succeeded, with its line number: a screen that the script has reached.
  std::function<void(int line)> afterCommand;
};

/// Runs a script, one command a line. Throws `PlayError` at the first one that fails, with its line number and what
/// was found.
void RunScript(Driver& driver, std::istream& script, std::ostream& output, const ScriptOptions& options = {});

}  // namespace dustwell
