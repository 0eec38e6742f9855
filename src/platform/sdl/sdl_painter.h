#pragma once

#include "platform/scene/painter.h"
#include "platform/sdl/art_cache.h"
#include "platform/sdl/box_brush.h"
#include "platform/sdl/light_map.h"
#include "platform/sdl/shimmer.h"
#include "platform/text/typesetter.h"

namespace dustwell {

class Engine;

/// Draws into the current target of an SDL renderer, which must outlive it.
class SdlPainter final : public Painter {
 public:
  SdlPainter(SDL_Renderer* renderer, const std::filesystem::path& assets);

  ArtCache& art() { return art_; }
  /// Off, the world's soft light is drawn at full resolution, picture by picture (to compare).
  bool gatherLight = true;
  /// Off, the world's still pictures are drawn picture by picture in every frame (to compare).
  bool keepStill = true;
  /// Off, each frame's soft light lights that frame, as in a screenshot; on, where the driver would wait for it, the
  /// light of the frame before may (see `LightMap`).
  bool lateLight = true;
  /// Whether the soft light of the last frame was gathered.
  bool GatheredLight() const { return light_.gathered(); }
  bool LightCanComeLate() const { return light_.waits(); }
  /// Draws the scene aside, with all its art at full sharpness, into a PNG file.
  bool SaveScreenshot(Engine& engine, const std::filesystem::path& file);

  void BeginWorld(Color background, float shimmer, float seconds) override;
  void EndWorld() override;
  bool BeginStill(std::uint64_t key, Vec2 shift) override;
  bool NextStill() override;
  void EndStill() override;
  void DrawSprite(const Sprite& sprite, const SpritePose& pose) override;
  void DrawPicture(const Sprite& sprite, Rect area, PictureFit fit, Color tint, Blend blend, bool mirrored) override;
  void DrawBox(Rect area, const BoxPaint& paint) override;
  void DrawText(const TextBlock& text, Vec2 origin, float scale, Color color) override;
  void SetClip(std::optional<Rect> area) override;

 private:
  struct DrawnText {
    AtlasSlot mask;
    Rect bounds;  ///< From the block's top left.
  };

  bool InView(Rect area) const;
  /// Notes a raster that stands in for the width asked for, or none at all, which the kept picture must not hold.
  void NoteShown(const Raster* raster, int width);
  /// How far past the screen the kept picture reaches on each side. SDL's own software renderer cuts a picture that
  /// crosses the screen's edge into other pixels than it draws of the same picture whole, so there it reaches no
  /// further than the screen, and a pan draws straight on.
  float StillMargin() const;
  /// The part of the world's plane that the kept picture holds, where the world lies `shift` whole pixels from its
  /// place with the camera at the origin. The plane's points are where they lie on screen with the world there.
  Rect StillWindow(Vec2 shift) const;
  /// Adds the parts of the kept picture that hold that area of the world's plane, which wraps around its edges.
  void AddStillParts(Rect area);
  /// Starts drawing the still pictures into the first of the kept picture's parts.
  bool BeginStillPart(std::uint64_t key);
  /// Sends drawing into the current part: cleared, clipped, and with the world placed in it.
  bool SetUpStillPart();
  /// The kept picture, where the view now is.
  void DrawKept();
  /// Draws only the parts of the raster that hold something, where it would land whole at `target`.
  void DrawParts(const Raster& raster, const SDL_FRect& target, const SpritePose& pose);
  /// Whether a picture so blended would go to the light map, where the renderer can gather light.
  bool MayGather(Blend blend) const;
  /// Whether a picture so blended goes to the light map (which is then gathering), rather than straight on.
  bool Softens(Blend blend);

  SDL_Renderer* renderer_;
  Rect screen_;
  Rect view_;             ///< The screen, or the clip.
  Vec2 offset_;           ///< Added to where each picture lands: the margin while drawing the kept picture.
  bool inWorld_ = false;  ///< Between `BeginWorld` and `EndWorld`, where the soft light is gathered.
  ArtCache art_;
  BoxBrush boxes_;
  /// The world's still pictures as they were last drawn, while they stay so. The picture reaches past the screen
  /// on every side, so that it still covers the screen after a pan of up to that much; a pan past its edge draws
  /// only the strip that it uncovers, where the picture's far side held what the pan left behind (it wraps around).
  struct Still {
    /// Of the picture, and the point of the world's plane that its top left corner holds.
    struct Part {
      SDL_Rect texels;
      Vec2 world;
    };
    explicit Still(SDL_Renderer* renderer) : picture(renderer) {}
    RenderTarget picture;
    std::uint64_t key = 0;      ///< Of what the picture shows, when `kept`.
    std::uint64_t lastKey = 0;  ///< Of the last frame, so that only what stays for two frames is kept.
    Vec2 shift;                 ///< Where the world lies in this frame, in whole pixels.
    Vec2 lastShift;             ///< And in the last frame, to tell how quickly the view moves.
    Rect window;                ///< The part of the world's plane that the picture holds (see `StillWindow`).
    Vec2 anchor;                ///< The point of the world's plane in the picture's top left corner.
    std::vector<Part> parts;    ///< Being drawn.
    std::size_t part = 0;       ///< The one being drawn.
    bool kept = false;
    bool drawing = false;  ///< Into the picture, between `BeginStill` and `EndStill`.
    bool whole = false;    ///< No picture was missing or stood in for while drawing.
  } still_;
  Color background_;
  bool smoothTriangles_;  ///< Whether the parts of a picture can be drawn as triangles that look as the whole does.
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  EarlyStart early_;
  LightMap light_;
  Shimmer shimmer_;
  Typesetter typesetter_;
  TextureCache<std::pair<std::uint64_t, float>, DrawnText> texts_;  ///< By block and scale.
};

}  // namespace dustwell
