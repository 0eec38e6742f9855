/*
 * Turns the command line into an engine definition and script options, then plays the script on
 * one driver. The option handlers write into locals of main, and the body given to RunProgram
 * reads them to settle the data folder, the script's source and the language before the driver is
 * built. Listening hangs hooks on that driver. The script is then run against it.
 */
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <thread>

#include "platform/base/command_line.h"
#include "platform/sdl/speaker.h"
#include "platform/storage/assets.h"
#include "playtest/script.h"
#include "playtest/temp_folder.h"
#include "shell/language_file.h"

int main(int argc, char** argv) {
  using namespace dustwell;
  EngineDef def;
  ScriptOptions options;
  std::string language;
  bool listen = false;
  const CommandLine line{
      .operands = "SCRIPT",
      .purpose =
          "Plays Dustwell from a script, without a window. SCRIPT may be - for standard input; docs/playtest.md "
          "has the commands.",
      .options = {Whole("--seed", "seed the game's chance (1)", def.seed),
                  {"--data-dir", "DIR", "keep saves in DIR (a fresh temporary folder)",
                   [&](std::string_view folder) {
                     def.dataFolder = folder;
                     return true;
                   }},
                  {"--size", "WxH", "the screen, in pixels (1280x720)",
                   [&](std::string_view size) {
                     // The copy gives sscanf the terminator that a string_view need not have.
                     // 1280x720 fills both numbers and returns 2; 1280 alone returns 1 and so
                     // yields false.
                     return std::sscanf(std::string(size).c_str(), "%fx%f", &def.viewport.x, &def.viewport.y) == 2;
                   }},
                  Flag("--audit", "fail on any screen with clipped text or a button too small", options.audit),
                  {"--language", "CODE", "play in that language, passing over expectations about texts",
                   [&](std::string_view code) {
                     language = code;
                     return true;
                   }},
                  Flag("--listen", "play in real time, with sound (SDL_AUDIODRIVER=disk records it; see docs/sound.md)",
                       listen)},
      .operandCount = 1};
  return RunProgram(argc, argv, line, [&](const std::vector<std::string>& operands) {
    // Declared before the driver, so the folder is deleted after the driver is gone. It is made
    // even when --data-dir names another.
    const TempFolder temporary;
    if (def.dataFolder.empty()) def.dataFolder = temporary.path();
    const std::string& scriptName = operands.front();
    std::ifstream file(scriptName);
    // For - the open above may fail without harm, as the script then comes from std::cin.
    if (scriptName != "-" && !file) throw PlayError(scriptName + " can't be read");
    if (!language.empty()) {
      options.ignoreTexts = true;
      // The language is saved as a player's choice in the data folder, so this comes before the
      // driver is built on that folder.
      if (const auto error = SaveLimbaSystem::SavePlayer(DataFolder(def.dataFolder), {language}))
        throw std::system_error(error);
    }
    Driver driver(def);
    std::optional<Speaker> speaker;
    if (listen) {
      speaker.emplace(FindAssets() / "sound");
      auto due = std::chrono::steady_clock::now();
      driver.hear = [&](Scene& scene) { speaker->Follow(scene.audioSources(), scene.soundHeld); };
      driver.afterStep = [&] {
        due += std::chrono::microseconds(1'000'000 / 60);
        std::this_thread::sleep_until(due);
      };
    }
    RunScript(driver, scriptName == "-" ? std::cin : file, std::cout, options);
    return 0;
  });
}
