#pragma once

#include "platform/base/math.h"
#include "playtest/temp_folder.h"
#include "system/process.h"

namespace dustwell {

/// An X server of the test's own, whose pixels can be read and whose mouse can be worked. Throws when Xvfb or xdotool
/// fails.
class VirtualScreen {
 public:
  explicit VirtualScreen(Vec2 size);
  ~VirtualScreen();

  /// "DISPLAY=:7", for `env`.
  const std::string& variable() const { return variable_; }

  bool Shows(Vec2 pixel, Color color) const;
  void Click(Vec2 pixel) const;
  /// Destroys the windows of that title, as a tool or a dying compositor may, without asking their program.
  void DestroyWindows(std::string_view title) const;

 private:
  void Xdotool(std::vector<std::string> arguments) const;

  TempFolder folder_;
  Process server_;
  std::string variable_;
};

}  // namespace dustwell
