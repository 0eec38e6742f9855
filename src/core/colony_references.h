#pragma once

#include <vector>

#include "core/colony_state.h"
#include "core/switchable.h"

// What the scene connects to `GameManager`. Every plain pointer must be set; a `Switchable`, a list or a template may
// be left empty.

namespace dustwell {

class AudioSource;
class Canvas;
class Label;
class Slider;
class SpriteRenderer;
struct HeatMaterial;

/// The head-up display.
struct ColonyHud {
  Label* populatie = nullptr;           ///< Colonists against housing: "12/10".
  Label* catiOameniLucreaza = nullptr;  ///< Jobs.
  Label* apa = nullptr;                 ///< Water.
  Label* mancareBruta = nullptr;        ///< Raw food.
  Label* mancare = nullptr;             ///< Meals.
  Label* lemne = nullptr;               ///< Wood.
  Label* cherestea = nullptr;           ///< Planks.
  Label* fier = nullptr;                ///< Metal.
  Label* nisip = nullptr;               ///< Sand.
  Label* unelte = nullptr;              ///< Tools.
  Label* arme = nullptr;                ///< Weapons.
  Label* curent = nullptr;              ///< Energy.
  Label* data = nullptr;                ///< Year.
  Label* temperatura = nullptr;         ///< Temperature: "27°C".
  Numbered<Switchable, kMonthsPerYear> monthLabels;

  Slider* sliderNoapteZi = nullptr;    ///< Time of day, 0 to `kDaySeconds`.
  Slider* sliderFericire = nullptr;    ///< Happiness, 0 to 100.
  Slider* slider_timp_drop = nullptr;  ///< Wait for the air drop, 0 to `kAirDropSeconds`.

  Switchable BTNvitezaX1;                       ///< Button back to speed 1, shown at speed 5.
  Switchable BTNvitezaX2;                       ///< Button for speed 5, shown at speed 1.
  Switchable textSalvare;                       ///< "Saved" label.
  Switchable textConstructori;                  ///< Notice that nobody is free to build.
  Switchable butonHartaMare;                    ///< Big-map button.
  Switchable semnulExclamariiMisiuniHartaMare;  ///< Its exclamation mark.
};

/// Windows and help.
struct ColonyPanels {
  std::vector<Canvas*>
      menuCanvases;  ///< Of the menus that a tap on the map opens; all are disabled on the first frame.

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
  SpriteRenderer* noapte = nullptr;               ///< Night overlay; the clock sets its colour's alpha.
  HeatMaterial* shaderNivelCaldura = nullptr;     ///< Heat shimmer.
  Numbered<Switchable, 3> imagApa;                ///< Additions to the water generator: picture k from level k + 1 on.
  std::vector<Vec2> randomPuncteIesitHarta;       ///< Points at which food gatherers may leave the map.
  std::vector<Vec2> puncteRandomOameniInTreacat;  ///< Points at which passers-by may camp.

  void ShowGeneratorAdditions(int level) const {
    int fromLevel = 2;
    for (const Switchable& picture : imagApa) picture.SetActive(level >= fromLevel++);
  }
};

struct ColonyAudio {
  AudioSource* audioSource1 = nullptr;  ///< Effects.
  AudioSource* audioSource2 = nullptr;  ///< Ambient sound.
  Slider* sliderVolum = nullptr;        ///< Volume.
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
