#pragma once

#include <filesystem>
#include <string>

namespace dustwell {

class Engine;

/// The device that the game runs on. As it stands it is the headless back end: no browser, no screen, no art.
class Host {
 public:
  virtual ~Host() = default;

  /// The device's language as a lower-case ISO 639 code ("de", "nb"), or "" when it has none.
  virtual std::string Language() const { return ""; }
  /// Hands the link to the device. False when nothing could open it.
  virtual bool OpenLink(const std::string& /*url*/) { return false; }
  /// Draws the engine's scene as it stands into a PNG file. False when that fails.
  virtual bool SaveScreenshot(Engine& /*engine*/, const std::filesystem::path& /*file*/) { return false; }
  /// Asked on each step of a background scene load: gets art ready without blocking, and says how much is, 0..1.
  virtual float PrepareArt() { return 1; }
};

}  // namespace dustwell
