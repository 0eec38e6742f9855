#pragma once

#include <vector>

#include "core/colony_state.h"
#include "core/switchable.h"

// What the scene connects to `GameManager`: the things that rules show, hide and create. A `Switchable`, a list or a
// template may be left empty. What the core draws goes through `ColonyDisplay` instead.

namespace dustwell {

/// The head-up display.
struct ColonyHud {
  Switchable BTNvitezaX1;                       ///< Button back to speed 1, shown at speed 5.
  Switchable BTNvitezaX2;                       ///< Button for speed 5, shown at speed 1.
  Switchable textSalvare;                       ///< "Saved" label.
  Switchable textConstructori;                  ///< Notice that nobody is free to build.
  Switchable butonHartaMare;                    ///< Big-map button.
  Switchable semnulExclamariiMisiuniHartaMare;  ///< Its exclamation mark.
};

/// Windows and help.
struct ColonyPanels {
  Switchable PincepeTutorial;         ///< Start tutorial.
  Switchable p3case;                  ///< Help: three houses.
  Switchable PmutaCladirea;           ///< Help: moving a building into place.
  Switchable Pcimitir;                ///< Help: the graveyard.
  Switchable PAtac;                   ///< Help: attacks.
  Switchable PoameniInTreacat;        ///< Help: passers-by, as hidden at nightfall and by a tap on the camp.
  Switchable misiuneOameniInTreacat;  ///< Help: passers-by, as shown when they arrive.

  Switchable canvasMonetizare;          ///< Energy panel.
  Switchable ascundeButonRateUs;        ///< Its rating reward, hidden once taken.
  Switchable butonShare;                ///< Its share button.
  Switchable ascundeBaniButonShare;     ///< That button's reward, hidden once taken.
  Switchable ascundeImagineButonShare;  ///< Its picture, likewise.
  Switchable arataInfoButonShare;       ///< Its note, shown instead.
};

/// Things on and over the map.
struct ColonyWorld {
  Numbered<Switchable, 3> imagApa;                ///< Additions to the water generator: picture k from level k + 1 on.
  std::vector<Vec2> randomPuncteIesitHarta;       ///< Points at which food gatherers may leave the map.
  std::vector<Vec2> puncteRandomOameniInTreacat;  ///< Points at which passers-by may camp.

  void ShowGeneratorAdditions(int level) const {
    int fromLevel = 2;
    for (const Switchable& picture : imagApa) picture.SetActive(level >= fromLevel++);
  }
};

/// What the colony creates, apart from buildings. Each subsystem adds its parts.
struct ColonyTemplates {
  Template om{"om"};                              ///< Colonist; a part must tag it `tags::kColonist`.
  Template caine{"caine"};                        ///< Dog.
  Template bulaMesaj{"Mesaj"};                    ///< Message bubble; each copy is named after its slot.
  Template caravanaMarket{"caravana"};            ///< Market caravan.
  Template OameniInTreacat{"oameni_in_treacat"};  ///< Passers-by camp.
  Template obiectFurtuna{"furtuna"};              ///< Sandstorm.
  Template obiect_drop{"obiect_drop"};            ///< Falling air-drop crate.
  Template iarbaGeneratr{"iarba_generator"};      ///< Grass around a water generator that is already built.
};

}  // namespace dustwell
