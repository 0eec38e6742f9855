#include "scenes/colony/game_menu.h"

#include "scenes/colony/hud.h"

namespace dustwell {

void AddGameMenu(ColonyScene& colony) {
  GameManager& manager = colony.manager;
  const auto closing = [&](Node button) { return Dismissing(button.Does(Call<&GameManager::InchideMeniu>(manager))); };
  const Node volume = Bar(1, palette::kWater).Height(kTapSize).Grow().BlocksTaps().Bind(manager.audio.sliderVolum);

  Widget& window =
      Modal(Dialog(380, Title("game_menu.title"), closing(IconButton("close")),
                   {Well({Row({Icon("volume"), Heading("game_menu.volume"), volume}).Gap(kGap)}),
                    closing(TextButton("game_menu.resume", Tone::Primary, "play")),
                    TextButton("game_menu.leave", Tone::Plain, "home").Does(Call<&GameManager::GoToMenu>(manager)),
                    Caption("game_menu.leave.note").Centered()}))
          .Hidden()
          .BuildIn(NewCanvas(colony.scene, "GameMenu", CanvasOrder::Menus));

  HudButton("menu", "hud.menu")
      .Does(Call<&GameManager::DeschideMeniu>(manager))
      .Does("OpenGameMenu", [&window] { window.Show(); })
      .BuildIn(*colony.sideButtons);
}

}  // namespace dustwell
