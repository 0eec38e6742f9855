#pragma once

#include "core/game_manager.h"
#include "events/change.h"
#include "platform/ui/action.h"

namespace dustwell {

/// The encounter dialog, on the object of its canvas. It decides and shows what comes of meeting the passers-by, and
/// it brings the enemies of every attack, whether it is open or not.
class CanvasOameniInTreacat final : public Component, public AttackSpawner {
 public:
  CanvasOameniInTreacat(GameManager& manager, Template raider, Template monster)
      : manager_(manager), inamiciSeAlatura_(std::move(raider)), inamiciAnimaleSeAlatura_(std::move(monster)) {}

  Image* deznodamantIMG = nullptr;  ///< The outcome's picture.
  Label* outcomeText = nullptr;
  ChangeView sectiuneResurseDat;     ///< What the colony gives or loses.
  ChangeView sectiuneResursePrimit;  ///< What it receives.
  ChangeView happinessSection;
  Switchable technologySection;
  Label* technologyName = nullptr;

  void SetOpen(bool open);

  // Buttons.

  void BTN_Contacteaza();   ///< Makes contact, while the camp stands.
  void BTN_LasaInPace() {}  ///< Leaves them alone, which has no consequence.
  void InchideMeniul();     ///< Closes the dialog. The camp stays.

  /// The encounter roll: carries out one of the outcomes, and saves.
  void ALEGE_RANDOM();

  // Outcomes. Each shows itself in the dialog and removes the camp.

  void PrimesteResurse();                    ///< They trade energy for food.
  void PrimesteTehnologii();                 ///< They teach a technology.
  void SeAlaturaColoniei();                  ///< They join the colony.
  void UcideOameniiTrimisi();                ///< They kill the envoys.
  void Fug();                                ///< They flee, and leave something behind.
  void DoarInformatiiIrelevante();           ///< They talk, mostly to no effect.
  void PrimesteInformatiiDespreHartaMare();  ///< They give directions. No roll leads to it.
  void AtacaColonia() override;

 private:
  /// How an outcome is told.
  struct Report {
    std::string_view picture;
    std::string_view text;  ///< Ends the text's key.
    std::optional<Change> given;
    std::optional<Change> received;
    std::optional<Change> happiness;
    std::string_view technology;  ///< Its slug.
  };

  /// The passers-by are still there to be met; every outcome removes their camp.
  bool CampStands() const;
  std::string CampName() const;
  void Conclude(const Report& report);
  void RemoveCamp();

  /// Strangers become colonists where they camped.
  Change Welcome(int count);
  /// Colonists leave, as far as there are any.
  Change DistrugeOmDinColonie(int count);
  Change AddToStock(Resource resource, float amount);

  GameManager& manager_;
  Template inamiciSeAlatura_;         ///< A raider.
  Template inamiciAnimaleSeAlatura_;  ///< A monster.
};

// What the buttons put at stake.
template <>
inline constexpr Stake kStakeOf<&CanvasOameniInTreacat::BTN_Contacteaza> = Stake::Costs;

}  // namespace dustwell
