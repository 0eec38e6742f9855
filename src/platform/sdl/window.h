#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/base/math.h"
#include "platform/engine/host.h"

namespace dustwell {

struct WindowDef {
  std::string title;
  std::filesystem::path assets;
  bool fullscreen = false;
};

/// Tells the player something in a box of the system's own, for when the game can't start; on the standard error
/// stream as well, where there is no display.
void ShowAlert(const std::string& title, const std::string& text);
/// Tells the player that another copy of the game has the colony in `dataFolder`, and where to find it.
void ShowAlreadyRunning(const std::filesystem::path& dataFolder);

/// The back end that players meet: a resizable window with sound, mouse and touch.
class Window final : public Host {
 public:
  /// Throws `std::runtime_error` when there is no display.
  explicit Window(const WindowDef& def);
  ~Window() override;

  /// In pixels.
  Vec2 Size() const;
  /// Returns when the window is closed, or when `goOn` says so after a frame.
  void Run(
      Engine& engine, const std::function<bool()>& goOn = [] { return true; });

  std::string Language() const override;
  bool OpenLink(const std::string& url) override;
  bool SaveScreenshot(Engine& engine, const std::filesystem::path& file) override;
  float PrepareArt() override;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace dustwell
