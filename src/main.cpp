#include <csignal>
#include <memory>
#include <random>

#include "platform/base/command_line.h"
#include "platform/sdl/window.h"
#include "platform/storage/assets.h"
#ifdef __EMSCRIPTEN__
#include "platform/web/browser.h"
#endif
#include "scenes/game.h"

namespace dustwell {
namespace {

int Play(bool fullscreen, const std::filesystem::path& dataFolder) {
  // A file that reaches the size limit of the process fails to grow, as on a full disk, where the signal would end
  // the game without a word and without its save.
  std::signal(SIGXFSZ, SIG_IGN);

  // Two copies saving into one folder would each overwrite the other's colony.
  const DataFolder folder(dataFolder);
  const FolderLock lock(folder, Game::KeptFiles());
  if (lock.error() == std::errc::resource_unavailable_try_again) {
    ShowAlreadyRunning(folder.root());
    return 1;
  }

  // Without the lock another copy may be writing there, so this one writes nothing, which the menu explains.
  const std::filesystem::path assets = FindAssets();
  // On the heap, since a browser's window goes on running the game after this frame has been left.
  const auto window =
      std::make_unique<Window>(WindowDef{.title = "Dustwell", .assets = assets, .fullscreen = fullscreen});
  const auto game = std::make_unique<Game>(*window, assets,
                                           EngineDef{.dataFolder = folder.root(),
                                                     .dataFolderShut = lock.error(),
                                                     .seed = std::random_device{}(),
                                                     .viewport = window->Size()});
  window->Run(game->engine());
  return 0;
}

}  // namespace
}  // namespace dustwell

int main(int argc, char** argv) {
  using namespace dustwell;
  bool fullscreen = false;
  std::filesystem::path dataFolder = DataFolder::DefaultFor("dustwell");
  const CommandLine line{.purpose = "Keep a desert colony alive.",
                         .options = {Flag("--fullscreen", "fill the screen", fullscreen),
                                     {"--data-dir", "DIR", "keep the saved colony and the language choice in DIR",
                                      [&](std::string_view dir) {
                                        dataFolder = dir;
                                        return true;
                                      }}},
                         .version = "Dustwell " DUSTWELL_VERSION};
  return RunProgram(argc, argv, line, [&](const auto&) {
#ifdef __EMSCRIPTEN__
    // A page has no error stream that the player sees.
    int status = 1;
    browser::Guard([&] { status = Play(fullscreen, dataFolder); });
    return status;
#else
    return Play(fullscreen, dataFolder);
#endif
  });
}
