#pragma once

#include "facilities/crop.h"
#include "facilities/facility_menu.h"
#include "platform/scene/sprite_renderer.h"

namespace dustwell {

struct GreenhouseWidgets {
  Widget* butonPlanteaza = nullptr;    ///< The plant button.
  Switchable butonRecolteaza;          ///< The harvest button.
  Switchable afiseazaResurseNecesare;  ///< What planting needs.
  Switchable harvest;                  ///< What a harvest would bring; holds the next two.
  Label* nivelRecolta = nullptr;       ///< The harvest percentage.
  Label* yield = nullptr;
  Image* imagineSera = nullptr;  ///< The crop's picture.
  Label* advice = nullptr;
  Numbered<Switchable, kSpoiledDay> today;  ///< Marks the crop's day on the chart.
};

/// The greenhouse's menu, which plants and harvests the crop. The harvest percentage is worked out when the menu
/// opens, and a harvest pays that figure, as shown, even if the crop ripens further while the menu stays open.
class SeraMeniu final : public FacilityMenu {
 public:
  using FacilityMenu::FacilityMenu;

  GreenhouseWidgets widgets;

  void Planteaza();                     ///< Plants a crop.
  Refusal PlantingRefusal() const;      ///< Its check.
  void Recolteaza();                    ///< Harvests it, at any age.
  void InchideMeniuSera() { Close(); }  ///< Closes the menu.

  /// Works out the harvest percentage from the crop as it stands now, and shows it. Nothing planted leaves it as it
  /// was. Called as the menu opens, and as the colony starts.
  void ProcentRecolta();
  /// The harvest percentage that a harvest pays now, 0 to 100.
  float HarvestFigure() const { return procentRecolta_; }

  void Start() override;

 private:
  bool CanPlant() const { return CanAfford(state_, kPlantingNeeds, kPlantingThreshold); }
  void ShowPercentage();
  void Refresh() override;

  float procentRecolta_ = 0;  ///< The harvest percentage, as last worked out and as shown.
};

/// Makes a tap on a greenhouse open the menu, and shows the crop through its glass.
class OpenSeraMeniu final : public Component {
 public:
  OpenSeraMeniu(SpriteRenderer& picture, GameManager& manager, SeraMeniu& menu)
      : imagineSera_(picture), manager_(manager), menu_(menu) {}

  void UpdateImagineSera();  ///< Brings the building's picture up to date.

  /// The picture ripens on the map in the step in which the crop does, as the menu's does.
  void LateUpdate(float dt) override;
  void OnTap() override;

 private:
  SpriteRenderer& imagineSera_;  ///< The building's picture.
  GameManager& manager_;
  SeraMeniu& menu_;
};

// The planting's check.
template <>
inline constexpr auto kCheckOf<&SeraMeniu::Planteaza> = &SeraMeniu::PlantingRefusal;

}  // namespace dustwell
