#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <span>
#include <thread>

#include "platform/sdl/speaker.h"
#include "platform/storage/assets.h"
#include "playtest/script.h"
#include "playtest/temp_folder.h"
#include "shell/language_file.h"

namespace dustwell {
namespace {

constexpr std::string_view kUsage = R"(Usage: playtest [OPTION]... SCRIPT
Plays Dustwell from a script, without a window. SCRIPT may be - for standard input; docs/playtest.md has the commands.

  --seed N         seed the game's chance (1)
  --data-dir DIR   keep saves in DIR (a fresh temporary folder)
  --size WxH       the screen, in pixels (1280x720)
  --audit          fail on any screen with clipped text or a button too small
  --language CODE  play in that language, passing over expectations about texts
  --listen         play in real time, with sound (SDL_AUDIODRIVER=disk records it; see docs/sound.md)
)";

int Run(std::span<char*> arguments) {
  const TempFolder temporary;
  EngineDef def{.dataFolder = temporary.path()};
  ScriptOptions options;
  std::string language;
  std::string scriptName;
  bool listen = false;
  bool understood = true;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    const bool hasValue = i + 1 < arguments.size();
    if (argument == "--seed" && hasValue) {
      def.seed = std::stoull(arguments[++i]);
    } else if (argument == "--data-dir" && hasValue) {
      def.dataFolder = arguments[++i];
    } else if (argument == "--size" && hasValue) {
      understood &= std::sscanf(arguments[++i], "%fx%f", &def.viewport.x, &def.viewport.y) == 2;
    } else if (argument == "--language" && hasValue) {
      language = arguments[++i];
    } else if (argument == "--listen") {
      listen = true;
    } else if (argument == "--audit") {
      options.audit = true;
    } else {
      understood &= scriptName.empty() && !argument.starts_with("--");
      scriptName = argument;
    }
  }
  if (!understood || scriptName.empty()) {
    std::cerr << kUsage;
    return 2;
  }

  std::ifstream file(scriptName);
  if (scriptName != "-" && !file) throw PlayError(scriptName + " can't be read");
  if (!language.empty()) {
    options.ignoreTexts = true;
    if (const auto error = SaveLimbaSystem::SavePlayer(DataFolder(def.dataFolder), {language}))
      throw std::system_error(error);
  }
  Driver driver(def);
  std::optional<Speaker> speaker;
  if (listen) {
    speaker.emplace(FindAssets() / "sound");
    const auto start = std::chrono::steady_clock::now();
    auto due = start;
    driver.afterStep = [&] {
      speaker->Follow(driver.scene().audioSources());
      due += std::chrono::microseconds(1'000'000 / 60);
      std::this_thread::sleep_until(due);
    };
  }
  RunScript(driver, scriptName == "-" ? std::cin : file, std::cout, options);
  return 0;
}

}  // namespace
}  // namespace dustwell

int main(int argc, char** argv) {
  try {
    return dustwell::Run({argv + 1, argv + argc});
  } catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << '\n';
    return 1;
  }
}
