#pragma once

#include <array>
#include <cstdint>

#include "platform/sdl/rendering.h"

namespace dustwell {

/// Soft light, drawn at a quarter of the resolution. A run of pictures that only multiply what lies beneath (the
/// night's veil, the glows of lamps and torches) gives a product that doesn't depend on what lies beneath. So the run
/// is drawn into a small texture that starts as "changes nothing", and that texture multiplies the frame once. At
/// night the glows cover the screen several times over; here each costs a sixteenth of its pixels, and the veil
/// costs nothing but the one pass.
///
/// The texture holds half of each factor, so that a light may double what it falls on. Where lights overlap, the
/// product is limited to twice what lies beneath (drawn one by one, each may double it again, up to white).
///
/// A driver that draws on the CPU, asked to read a texture that it has been sent drawing for in the same frame, waits
/// until it has drawn all that was sent before, the world included, and only then takes the rest of the frame. So
/// where that is so and the view stays or pans by whole pixels, the first run of a frame is gathered for the next one,
/// and the run gathered in the frame before lights this one, moved with the view: a torch's flicker and a walker's
/// glow show a frame late, and the world is drawn while the rest of the frame is sent. The map reaches past the
/// screen on every side, so that a pan brings no unlit edge. Whatever else lights its own frame.
class LightMap {
 public:
  static constexpr int kReduction = 4;
  /// How far past the screen the map reaches on each side, in screen pixels: the farthest a view may pan in a frame
  /// and keep the light of the frame before. A pan that goes farther lights its own frame.
  static constexpr int kMargin = 64;
  static_assert(kMargin % kReduction == 0, "The map's pixels lie on the screen's");

  /// `onCpu`: whether the renderer's driver draws on the CPU (see `EarlyStart`).
  LightMap(SDL_Renderer* renderer, bool onCpu);

  /// Before the world of each frame. `view` sums up what the world looks like, and `shift` where it lies on screen by
  /// whole pixels; `late` allows the light of the frame before in this one, where the driver would wait otherwise.
  void BeginFrame(std::uint64_t view, Vec2 shift, bool late);
  /// Sends drawing into the map, which must then be `Apply`d before anything else is drawn. Starts a run unless one
  /// is going. False where the renderer can't do it; draw the picture as it comes then.
  bool Gather(Vec2 screen);
  /// Whether the driver would wait for a map drawn in the same frame, so that the first run may light the next.
  bool waits() const { return waits_; }
  /// Whether a run has been gathered since the renderer began.
  bool gathered() const { return gathered_; }
  /// Where a picture drawn in screen pixels goes in the map. `area` is where it falls, which the map then covers.
  SDL_FRect Place(const SDL_FRect& target, Rect area);
  /// The part of the screen's plane that the map holds, for a screen of that size.
  static Rect Reach(Vec2 screen);
  /// Ends the run, if one is going: multiplies the frame beneath by what was gathered (or, for a frame's first run
  /// where allowed, by what the last frame's first run gathered).
  void Apply();

 private:
  struct Map {
    explicit Map(SDL_Renderer* renderer) : target(renderer) {}
    RenderTarget target;
    SDL_Rect covered{};  ///< In the map's pixels.
  };

  SDL_Renderer* renderer_;
  bool waits_;  ///< Whether the driver waits for all it was sent before it can read a map drawn in the same frame.
  std::array<Map, 2> maps_;
  int drawing_ = 0;  ///< Into which map the run goes; the other holds the last frame's first run.
  bool usable_ = true;
  bool gathering_ = false;
  bool gathered_ = false;
  int runs_ = 0;  ///< In this frame.
  std::uint64_t view_ = 0;
  Vec2 shift_;
  bool heldFirstRun_ = false;  ///< Whether the other map holds the first run of the frame before, with `view_`.
  bool late_ = false;          ///< Whether this frame's first run shows the last frame's.
  Vec2 moved_;                 ///< How far the world has moved on screen since then, in whole pixels.
};

}  // namespace dustwell
