// The cost of a frame of the full colony at night in the browser: the colony of the desktop's frame bench, at the size
// of the page's canvas, drawn with WebGL through the game's own painter in the browser's frame loop. The page is given
// the number of frames of each kind as "?frames=N", and tells the times on the page and in the console; the same
// figures are left in `window.nightFrames` for a script to read.
//
// Two runs of frames follow each other. In the first, each frame waits until its last pixel is drawn, as the desktop's
// bench does: its time is the step of play and the whole drawing. In the second the frames are left to the browser as
// the game's are: the frame's own time is then the step and the sending of the drawing, and the time from one frame to
// the next is what the player sees.

#include <SDL.h>
#include <emscripten.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <vector>

#include "platform/sdl/rendering.h"
#include "platform/sdl/sdl_painter.h"
#include "platform/storage/assets.h"
#include "platform/web/browser.h"
#include "playtest/full_colony.h"
#include "playtest/temp_folder.h"

namespace dustwell {
namespace {

constexpr int kDefaultFrames = 300;
/// The first frames of a page take a tenth of the time of later ones, as if the browser did not yet compose the page.
constexpr int kSettlingFrames = 60;

/// Milliseconds.
struct Spread {
  double median = 0;
  double lowQuarter = 0;
  double highQuarter = 0;
  double fastest = 0;
  double slowest = 0;
};

Spread SpreadOf(std::vector<double> times) {
  if (times.empty()) return {};
  std::sort(times.begin(), times.end());
  const auto at = [&](double share) {
    return times[static_cast<std::size_t>(share * static_cast<double>(times.size() - 1) + 0.5)];
  };
  return {at(0.5), at(0.25), at(0.75), times.front(), times.back()};
}

std::string Words(const Spread& spread) {
  return fmt::format("median {:.1f} ms, middle half {:.1f}-{:.1f}, all {:.1f}-{:.1f}", spread.median, spread.lowQuarter,
                     spread.highQuarter, spread.fastest, spread.slowest);
}

std::string Json(const Spread& spread) {
  return fmt::format(R"({{"median": {:.3f}, "lowQuarter": {:.3f}, "highQuarter": {:.3f}, "fastest": {:.3f}, )"
                     R"("slowest": {:.3f}}})",
                     spread.median, spread.lowQuarter, spread.highQuarter, spread.fastest, spread.slowest);
}

template <typename T>
Owned<T> Require(Owned<T> made, const char* what) {
  if (!made) throw std::runtime_error(fmt::format("No {}: {}", what, SDL_GetError()));
  return made;
}

class NightBench {
 public:
  explicit NightBench(int frames)
      : frames_(frames),
        window_(Require(Owned<SDL_Window>(SDL_CreateWindow("Dustwell", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                                           1280, 720, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI)),
                        "canvas")),
        renderer_(Require(CreateRenderer(window_.get(), SDL_RENDERER_PRESENTVSYNC), "renderer")),
        painter_(renderer_.get(), FindAssets()),
        game_({.dataFolder = folder_.path(), .viewport = OutputSize(renderer_.get())}),
        night_(game_, 0, 0) {
    // Every frame has all its art at full sharpness, as off screen on the desktop.
    painter_.art().patient = true;
  }

  /// One frame of the browser's loop. False after the last.
  bool Frame() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
    }
    const double start = emscripten_get_now();
    const std::size_t frame = frame_++;
    const auto warming = static_cast<std::size_t>(night_.warmingFrames() + kSettlingFrames);
    // Each run begins with a frame that follows one of the other kind, and doesn't count.
    const std::size_t run = frame < warming ? 0 : (frame - warming) / (frames_ + 1);
    const bool counts = frame >= warming && (frame - warming) % (frames_ + 1) != 0;
    if (run == runs_.size()) {
      Report();
      return false;
    }

    night_.Advance();
    game_.engine().Draw(painter_);
    if (run == 0) AwaitDrawing(renderer_.get());
    const double took = emscripten_get_now() - start;
    SDL_RenderPresent(renderer_.get());

    if (counts) {
      runs_[run].took.push_back(took);
      runs_[run].between.push_back(start - previousStart_);
    }
    previousStart_ = start;
    return true;
  }

 private:
  /// Frames of one kind: how long each took in the browser's call to it, and the time from the frame before.
  struct Run {
    const char* kind;
    const char* name;
    std::vector<double> took;
    std::vector<double> between;
  };

  void Report() const {
    const Vec2 size = OutputSize(renderer_.get());
    std::string words = fmt::format("Night frame of the full colony, {:.0f}x{:.0f} pixels, {} frames of each kind\n",
                                    size.x, size.y, frames_);
    std::string json = fmt::format(R"({{"width": {:.0f}, "height": {:.0f}, "frames": {})", size.x, size.y, frames_);
    for (const Run& run : runs_) {
      const Spread took = SpreadOf(run.took);
      const Spread between = SpreadOf(run.between);
      words +=
          fmt::format("{}\n  the frame: {}\n  from one frame to the next: {}\n", run.kind, Words(took), Words(between));
      json += fmt::format(R"(, "{}": {{"took": {}, "between": {}}})", run.name, Json(took), Json(between));
    }
    // Before the words, which the page shows once the figures are there.
    emscripten_run_script(("window.nightFrames = " + json + "};").c_str());
    std::fputs(words.c_str(), stdout);
  }

  std::size_t frames_;
  TempFolder folder_;
  Subsystem video_{SDL_INIT_VIDEO};
  Owned<SDL_Window> window_;
  Owned<SDL_Renderer> renderer_;
  SdlPainter painter_;
  Driver game_;
  NightFrames night_;

  std::size_t frame_ = 0;
  double previousStart_ = 0;
  std::array<Run, 2> runs_{{{"A step of play and the drawing, waiting for its last pixel:", "drawn", {}, {}},
                            {"A step of play and the sending of the drawing, left to the browser:", "sent", {}, {}}}};
};

}  // namespace
}  // namespace dustwell

int main() {
  using namespace dustwell;
  const int asked = emscripten_run_script_int("Number(new URLSearchParams(location.search).get('frames'))");
  std::printf("Setting up the full colony at night...\n");
  NightBench* bench = nullptr;
  if (!browser::Guard([&] { bench = new NightBench(asked > 0 ? asked : kDefaultFrames); })) return 1;
  // The browser calls each frame after main has left, so the bench lives on the heap as long as the page.
  emscripten_set_main_loop_arg(
      [](void* state) {
        auto* self = static_cast<NightBench*>(state);
        bool goesOn = false;
        if (!browser::Guard([&] { goesOn = self->Frame(); }) || !goesOn) emscripten_cancel_main_loop();
      },
      bench, 0, true);
  return 0;
}
