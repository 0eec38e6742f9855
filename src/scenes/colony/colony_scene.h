#pragma once

#include "core/game_manager.h"
#include "platform/scene/scene.h"
#include "platform/ui/node.h"
#include "scenes/colony/colony_screen.h"
#include "scenes/values.h"

namespace dustwell {

/// The colony scene while it is put together: what each part of it leaves for the later ones. It is gone before the
/// first frame, so nothing that is built may keep a reference to it; the four references in it stay good.
struct ColonyScene {
  Scene& scene;
  const Values& values;
  GameManager& manager;
  ColonyScreen& screen;  ///< What the core draws with.

  // From the map.
  Object* generator = nullptr;  ///< The well, which becomes the water generator.
  Numbered<Object*, kDepositCount> deposits;

  // From the head-up display.
  Widget* mainButtons = nullptr;  ///< The row at the lower right.
  Widget* sideButtons = nullptr;  ///< The row at the lower left.
  Widget* helpCards = nullptr;

  // From the help.
  Switchable gatherHelp;

  // From the energy exchange.
  Action openExchange{"", [] {}};

  // From the construction menu, for research to mark as new.
  Switchable BTNconstructii;                                ///< The button that opens it.
  std::array<Switchable, kBuildingTypeCount> buildButtons;  ///< By `IndexOf` the type.
  Switchable BTNhambar;                                     ///< The barn, which can't be built.
  Switchable BTNlocuinteOameni;                             ///< The category of homes and people.
  Switchable BTNresurseDepozite;                            ///< Of resources and storage.
  Switchable BTNproductie;                                  ///< Of production.
  Switchable BTNaparare;                                    ///< Of defense.

  // From the inhabitants, for the attack spawner to copy.
  Template raider{"Inamic"};
  Template monster{"InamicMonstru"};

  // From the towers.
  std::function<void(bool shown)> showTowerRanges = [](bool) {};
};

void BuildColonyScene(Scene& scene, const Values& values);

}  // namespace dustwell
