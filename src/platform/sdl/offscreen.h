#pragma once

#include <filesystem>
#include <memory>

#include "platform/engine/host.h"

namespace dustwell {

/// A back end that can draw but has no window and needs no display. It costs nothing until it first draws, and its
/// frames always have all their art at full sharpness.
class Offscreen final : public Host {
 public:
  explicit Offscreen(std::filesystem::path assets);
  ~Offscreen() override;

  /// Draws one frame at the engine's viewport, and waits until it is finished.
  void Draw(Engine& engine);
  bool SaveScreenshot(Engine& engine, const std::filesystem::path& file) override;

 private:
  struct State;

  State& Started();

  std::filesystem::path assets_;
  std::unique_ptr<State> state_;
};

}  // namespace dustwell
