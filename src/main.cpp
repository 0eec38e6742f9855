#include <iostream>
#include <random>
#include <span>

#include "platform/sdl/window.h"
#include "platform/storage/assets.h"
#include "scenes/game.h"

namespace dustwell {
namespace {

constexpr std::string_view kUsage = R"(Usage: dustwell [OPTION]...
Keep a desert colony alive.

  --fullscreen    fill the screen
  --data-dir DIR  keep the saved colony and the language choice in DIR
  --version       print the version and exit
  --help          print this and exit
)";

int Run(std::span<char*> arguments) {
  bool fullscreen = false;
  std::filesystem::path dataFolder = DataFolder::DefaultFor("dustwell");
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (argument == "--help" || argument == "--version") {
      std::cout << (argument == "--help" ? kUsage : "Dustwell " DUSTWELL_VERSION "\n");
      return 0;
    }
    if (argument == "--fullscreen") {
      fullscreen = true;
    } else if (argument == "--data-dir" && i + 1 < arguments.size()) {
      dataFolder = arguments[++i];
    } else {
      std::cerr << "dustwell: can't make sense of " << argument << "\n\n" << kUsage;
      return 2;
    }
  }

  // Two copies saving into one folder would each overwrite the other's colony. A folder that can't be used at all is
  // for the menu to explain.
  const FolderLock lock{DataFolder(dataFolder)};
  if (lock.error() == std::errc::resource_unavailable_try_again) {
    ShowAlert("Dustwell", "Dustwell is already running with its colony in " + dataFolder.string() +
                              ". Carry on in that window, or close it and start again.");
    return 1;
  }

  const std::filesystem::path assets = FindAssets();
  Window window({.title = "Dustwell", .assets = assets, .fullscreen = fullscreen});
  Game game(window, assets, {.dataFolder = dataFolder, .seed = std::random_device{}(), .viewport = window.Size()});
  window.Run(game.engine());
  return 0;
}

}  // namespace
}  // namespace dustwell

int main(int argc, char** argv) {
  try {
    return dustwell::Run({argv + 1, argv + argc});
  } catch (const std::exception& error) {
    std::cerr << "dustwell: " << error.what() << '\n';
    return 1;
  }
}
