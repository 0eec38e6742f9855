/*
 * Takes a screenshot with every other enabled canvas of the overlay's scene switched off
 * meanwhile.
 */
#include "platform/services/screen_capture.h"

#include "platform/engine/engine.h"
#include "platform/ui/widgets.h"

namespace dustwell {

std::optional<std::filesystem::path> CaptureScreen(const Canvas& overlay) {
  Engine& engine = overlay.engine();
  const std::filesystem::path file = engine.dataFolder().PathOf("screenshot.png");

  std::vector<Canvas*> others = overlay.scene().canvases();
  // Canvases that are already disabled are dropped from the list, or the second loop would switch
  // them on.
  std::erase_if(others, [&](const Canvas* canvas) { return canvas == &overlay || !canvas->enabled(); });
  for (Canvas* canvas : others) canvas->SetEnabled(false);
  const bool saved = engine.host().SaveScreenshot(engine, file);
  for (Canvas* canvas : others) canvas->SetEnabled(true);

  return saved ? std::optional(file) : std::nullopt;
}

}  // namespace dustwell
