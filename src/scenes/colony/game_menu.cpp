#include "scenes/colony/game_menu.h"

#include "platform/engine/engine.h"
#include "scenes/colony/hud.h"
#include "shell/scene_numbers.h"

namespace dustwell {

void AddGameMenu(ColonyScene& colony) {
  GameManager& manager = colony.manager;
  const auto closing = [&](Node button) { return Dismissing(button.Does(Call<&GameManager::InchideMeniu>(manager))); };
  const Node volume = Bar(1, palette::kWater).Height(kTapSize).Grow().BlocksTaps().Bind(colony.screen.volume);

  Widget& window =
      Modal(Dialog(380, Title("game_menu.title"), closing(IconButton("close")),
                   {Well({Row({Icon("volume"), Heading("game_menu.volume"), volume}).Gap(kGap)}),
                    closing(TextButton("game_menu.resume", Tone::Primary, "play")),
                    TextButton("game_menu.leave", Tone::Plain, "home").Does(Call<&GameManager::GoToMenu>(manager)),
                    Caption("game_menu.leave.note").Centered()}))
          .Hidden()
          .BuildIn(NewCanvas(colony.scene, "GameMenu", CanvasOrder::Menus));

  auto& opener = dynamic_cast<Button&>(HudButton("menu", "hud.menu")
                                           .Does(Call<&GameManager::DeschideMeniu>(manager))
                                           .Does("OpenGameMenu", [&window] { window.Show(); })
                                           .BuildIn(*colony.sideButtons));

  // With no window open, Escape and the back key bring this menu up; and the colony is kept whenever the app goes.
  // The app may be stopped at any moment once it is in the background, so the save is on the disk before it gets
  // there.
  Scene& scene = colony.scene;
  scene.back = [&opener] { opener.Fire(); };
  scene.leaving = [&scene, &manager] {
    if (scene.engine().sceneIndex() != kColonyScene) return;
    manager.SavePlayer();
    manager.FinishSaving();
  };
}

}  // namespace dustwell
