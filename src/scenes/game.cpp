/*
 * Registers the builders of the three scenes with the engine and starts it on the menu. The texts
 * are set up first, because the menu needs them as it is built.
 */
#include "scenes/game.h"

#include "core/save_system.h"
#include "scenes/colony/colony_scene.h"
#include "scenes/ending/ending_scene.h"
#include "scenes/menu/menu_scene.h"
#include "shell/i18n.h"
#include "shell/language_file.h"
#include "shell/scene_numbers.h"

namespace dustwell {

Game::Game(Host& host, const std::filesystem::path& assets, const EngineDef& def)
    : values_(assets), engine_(host, def) {
  I18n::Begin(engine_, assets / "I18n");
  // The builders keep `this`, so the game must stay at one address while the engine may load
  // scenes.
  engine_.AddScene({"Menu", [this](Scene& scene) { BuildMenuScene(scene, values_); }});
  engine_.AddScene({"Colony", [this](Scene& scene) { BuildColonyScene(scene, values_); }});
  engine_.AddScene({"Ending", [this](Scene& scene) { BuildEndingScene(scene, values_); }});
  engine_.LoadScene(kMenuScene);
  engine_.Step();
}

std::span<const std::string_view> Game::KeptFiles() {
  static constexpr std::string_view kFiles[] = {SaveSystem::kFileName, SaveLimbaSystem::kFileName};
  return kFiles;
}

}  // namespace dustwell
