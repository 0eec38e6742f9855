#pragma once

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
class LightMap {
 public:
  static constexpr int kReduction = 4;

  explicit LightMap(SDL_Renderer* renderer);

  /// Sends drawing into the map, which must then be `Apply`d before anything else is drawn. Starts a run unless one
  /// is going. False where the renderer can't do it; draw the picture as it comes then.
  bool Gather(Vec2 screen);
  /// Whether a run has been gathered since the renderer began.
  bool gathered() const { return gathered_; }
  /// Where a picture drawn in screen pixels goes in the map. `area` is where it falls, which the map then covers.
  SDL_FRect Place(const SDL_FRect& target, Rect area);
  /// Ends the run, if one is going: multiplies the frame beneath by what was gathered.
  void Apply();

 private:
  SDL_Renderer* renderer_;
  RenderTarget target_;
  bool usable_ = true;
  bool gathering_ = false;
  bool gathered_ = false;
  SDL_Rect covered_{};  ///< In the map's pixels.
};

}  // namespace dustwell
