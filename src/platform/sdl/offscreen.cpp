/*
 * Draws the engine's frames into a texture instead of a window, and can read them back as bytes.
 * Each public method reaches the renderer and painter through Started, which builds them on the
 * first call, so even a setter or a query creates the renderer. Draw and Capture send the engine's
 * drawing to the frame between its Begin and End.
 */
#include "platform/sdl/offscreen.h"

#include <stdexcept>
#include <utility>

#include "platform/engine/engine.h"
#include "platform/sdl/sdl_painter.h"

namespace dustwell {
namespace {

/// A renderer that shows nothing. Frames go to a texture, so what it is attached to is a single pixel.
class HiddenRenderer {
 public:
  // Tries an accelerated renderer on a hidden window first. If video, the window or that renderer
  // can't be had, it falls back to the CPU on a one-pixel surface, and throws only when that fails
  // too.
  HiddenRenderer() {
    if (video_.running()) window_.reset(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN));
    if (window_) renderer_ = CreateRenderer(window_.get(), SDL_RENDERER_ACCELERATED);
    if (renderer_) return;

    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32));
    renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    if (!renderer_) throw std::runtime_error(std::string("Can't draw off screen: ") + SDL_GetError());
  }

  SDL_Renderer* get() const { return renderer_.get(); }

 private:
  // Destroyed from the bottom up: the renderer goes before the surface or window it draws to, and
  // video last.
  Subsystem video_{SDL_INIT_VIDEO};
  Owned<SDL_Window> window_;
  Owned<SDL_Surface> surface_;
  Owned<SDL_Renderer> renderer_;
};

}  // namespace

struct Offscreen::State {
  explicit State(const std::filesystem::path& assets) : painter(renderer.get(), assets) {
    painter.art().patient = true;
  }

  // The frame and the painter keep the bare pointer, so the renderer must be declared before them.
  HiddenRenderer renderer;
  RenderTarget frame{renderer.get()};
  SdlPainter painter;
};

Offscreen::Offscreen(std::filesystem::path assets) : assets_(std::move(assets)) {}
Offscreen::~Offscreen() = default;

void Offscreen::Draw(Engine& engine) {
  State& state = Started();
  if (!state.frame.Begin(engine.viewport())) return;
  engine.Draw(state.painter);
  // Reads from the current target, so it has to come before End.
  AwaitDrawing(state.renderer.get());
  state.frame.End();
}

Offscreen::Picture Offscreen::Capture(Engine& engine, bool asPlayed) {
  State& state = Started();
  Picture picture;
  if (!state.frame.Begin(engine.viewport())) return picture;
  // Set for this one frame and put back, so that a capture leaves later frames as they were.
  const bool wasLate = std::exchange(state.painter.lateLight, asPlayed);
  engine.Draw(state.painter);
  state.painter.lateLight = wasLate;
  const Vec2 size = OutputSize(state.renderer.get());
  picture.width = RoundToPixel(size.x);
  picture.height = RoundToPixel(size.y);
  // Rows lie without padding: 640 by 360 takes 691,200 bytes, 1,920 to a row.
  picture.rgb.resize(static_cast<std::size_t>(picture.width) * picture.height * 3);
  if (SDL_RenderReadPixels(state.renderer.get(), nullptr, SDL_PIXELFORMAT_RGB24, picture.rgb.data(),
                           picture.width * 3) != 0) {
    picture = {};
  }
  state.frame.End();
  return picture;
}

void Offscreen::GatherLight(bool on) { Started().painter.gatherLight = on; }

bool Offscreen::GatheredLight() { return Started().painter.GatheredLight(); }

bool Offscreen::LightCanComeLate() { return Started().painter.LightCanComeLate(); }

void Offscreen::KeepStill(bool on) { Started().painter.keepStill = on; }

void Offscreen::PackPictures(bool on) {
  ArtCache& art = Started().painter.art();
  art.atlas().largestPacked = on ? TextureAtlas::kLargestPacked : 0;
  art.drawParts = on;
}

bool Offscreen::SaveScreenshot(Engine& engine, const std::filesystem::path& file) {
  return Started().painter.SaveScreenshot(engine, file);
}

Offscreen::State& Offscreen::Started() {
  if (!state_) {
    // The hints must be set before State starts video. If State throws, state_ stays null and the
    // next call tries again.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");  // The environment variable overrides it.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");   // Nothing here would read the quit event.
    state_ = std::make_unique<State>(assets_);
  }
  return *state_;
}

}  // namespace dustwell
