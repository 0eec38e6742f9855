#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/base/math.h"

namespace dustwell {

struct TextBlock;

/// Names a picture: a path under assets/art without ".svg" ("icons/water"), or the full path of a ".png" file.
/// Empty for none.
using Sprite = std::string;

/// World art is drawn at this many SVG pixels to the world unit, around the SVG's origin.
inline constexpr float kArtPixelsPerUnit = 100;

/// `Shade` and `Light` multiply what lies beneath, so it keeps its detail. They are for opaque pictures, and in the
/// world for soft ones (a veil, a glow): a back end may draw them there at a lower resolution.
enum class Blend {
  Normal,
  Shade,  ///< White changes nothing, and other colours filter.
  Light,  ///< Black changes nothing, and white doubles.
};

enum class PictureFit {
  Contain,  ///< Whole and centred, keeping its shape.
  Cover,    ///< Filling the rectangle and cropped to it about its centre, keeping its shape.
  Stretch,
};

struct SpritePose {
  Vec2 origin;         ///< Where the art's origin lands.
  Vec2 scale{1, 1};    ///< Screen pixels per art pixel. A negative x mirrors the picture.
  float rotation = 0;  ///< Degrees counter-clockwise about the origin.
  Color tint;
  Blend blend = Blend::Normal;
};

struct BoxPaint {
  Color fill = kTransparent;
  Color border = kTransparent;
  float borderWidth = 0;  ///< Lies inside the rectangle.
  float radius = 0;

  friend bool operator==(const BoxPaint&, const BoxPaint&) = default;
};

/// What a back end must be able to draw. All lengths are pixels, from the top left of the screen.
class Painter {
 public:
  virtual ~Painter() = default;

  /// Clears the frame. What is drawn until `EndWorld` wavers by up to about `shimmer` times the screen's size
  /// (usually below 0.002; 0 for a still picture), moving with `seconds`.
  virtual void BeginWorld(Color background, float shimmer, float seconds) = 0;
  virtual void EndWorld() = 0;
  /// The pictures drawn first in the world, which `key` sums up, may be kept as one picture while they stay as they
  /// are: true asks for them to be drawn, and false says that the kept picture stands for them. Once they are drawn,
  /// true from `NextStill` asks for them again (a painter may draw a kept picture in parts), and false for no more;
  /// then `EndStill`. The key leaves out where the world lies on screen by whole pixels, which `shift` gives: pictures
  /// that have only moved with it by a whole number of pixels look as they did, moved.
  virtual bool BeginStill(std::uint64_t /*key*/, Vec2 /*shift*/) { return true; }
  virtual bool NextStill() { return false; }
  virtual void EndStill() {}

  virtual void DrawSprite(const Sprite& sprite, const SpritePose& pose) = 0;
  /// `mirrored` flips the picture from left to right within its area.
  virtual void DrawPicture(const Sprite& sprite, Rect area, PictureFit fit, Color tint, Blend blend, bool mirrored) = 0;
  virtual void DrawBox(Rect area, const BoxPaint& paint) = 0;
  /// Draws the block with its top left corner at `origin`, at `scale` pixels per canvas unit.
  virtual void DrawText(const TextBlock& text, Vec2 origin, float scale, Color color) = 0;
  /// Limits all drawing to the rectangle, or lifts the limit.
  virtual void SetClip(std::optional<Rect> area) = 0;
};

}  // namespace dustwell
