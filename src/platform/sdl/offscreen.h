#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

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

  struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;  ///< Row by row from the top.
  };
  /// Draws one frame, and reads it back: as a picture, or `asPlayed`, as a frame in play shows it (its soft light may
  /// come a frame late).
  Picture Capture(Engine& engine, bool asPlayed = false);
  /// Off, the world's soft light is drawn at full resolution, picture by picture, to compare with.
  void GatherLight(bool on);
  /// Whether the soft light of the last frame was gathered (the renderer may not be able to).
  bool GatheredLight();
  /// Whether the renderer draws on the CPU, where a frame in play may show the soft light of the frame before.
  bool LightCanComeLate();
  /// Off, the ground is drawn picture by picture in every frame rather than kept while it stays still, to compare.
  void KeepStill(bool on);
  /// Off before the first frame, every picture, text and box corner gets a texture of its own and is drawn whole,
  /// clear parts and all, to compare with.
  void PackPictures(bool on);

 private:
  struct State;

  State& Started();

  std::filesystem::path assets_;
  std::unique_ptr<State> state_;
};

}  // namespace dustwell
