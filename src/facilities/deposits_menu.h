#pragma once

#include "facilities/facility_menu.h"

namespace dustwell {

struct DepositWidgets {
  Label* numeResurse = nullptr;               ///< The deposit's name.
  Label* scrisResurse = nullptr;              ///< Its description.
  Image* imagcladire = nullptr;               ///< Its picture.
  Image* imagResursa = nullptr;               ///< The icon of what it holds.
  Label* cantitateResurseAfisat = nullptr;    ///< The amount left.
  Label* cantitateResurseTotal = nullptr;     ///< The amount that it once held.
  Slider* shareLeft = nullptr;                ///< The one against the other, 0 to 1.
  Label* angajatiExistentiAfisati = nullptr;  ///< Workers hired.
  Switchable plusAngajatRt;                   ///< The hire button.
  Switchable LimitaMaxAngajatRt;              ///< Says that there is no room for more workers.
  Switchable misiuneAdunaResurse;             ///< The help that asks for a first hire.
};

/// The one menu of all the resource deposits: what is left in the one that was tapped, and who works there.
class ResurseFier final : public FacilityMenu {
 public:
  using FacilityMenu::FacilityMenu;

  DepositWidgets widgets;

  void AngajeazaPlus();   ///< Hires a worker.
  void AngajeazaMinus();  ///< Withdraws one.
  void InchideMeniul();   ///< Closes the menu.

  void Update(float dt) override;

 private:
  std::optional<int> OpenNumber() const;
  void ShowLimit(bool reached) const;
  void Refresh() override;

  float cronometruR2_ = 0;  ///< Seconds since the limit notice was last cleared.
};

/// Makes a tap on a deposit open the menu for it.
class OpenRFier final : public Component {
 public:
  OpenRFier(int number, GameManager& manager, ResurseFier& menu)
      : numarCladireResurse_(number), manager_(manager), menu_(menu) {}

  void OnTap() override;

 private:
  int numarCladireResurse_;  ///< The deposit's number.
  GameManager& manager_;
  ResurseFier& menu_;
};

}  // namespace dustwell
