#pragma once

#include "core/game_manager.h"
#include "expeditions/supply_risk.h"

namespace dustwell {

class Ico_Oameni;

/// The panel on which the player counts out days of supplies. It takes nothing from the stocks: the departure does.
class PrepTrimite final : public Component {
 public:
  PrepTrimite(GameManager& manager, Ico_Oameni& map) : manager_(manager), map_(map) {}

  Label* textZileMisiune = nullptr;      ///< The days.
  Label* textApaNecesara = nullptr;      ///< Their water.
  Label* textMancareNecesara = nullptr;  ///< Their meals.
  Label* safeDays = nullptr;  ///< What the chosen trip needs. Without a trip, the widget that holds it is hidden.
  Slider* coverage = nullptr;
  SupplyAdvice advice;
  Widget* btnMinusZi = nullptr;  ///< The button for a day less.
  Widget* btnPlusZi = nullptr;   ///< The one for a day more.
  Switchable stocksExhausted;    ///< Says why no day can be added.
  Switchable window;

  void Update(float dt) override;

  void Open();
  void Close() const { window.Hide(); }
  void BTNadaugaZI();          ///< One day more, if the stocks can spare it.
  Refusal DayRefusal() const;  ///< Its check.
  void BTNscadeZI();           ///< One day less.
  /// Makes these the supplies that the next departure takes.
  void BTNpregatesteResursele();
  /// Empties the panel. Supplies that were confirmed stay so.
  void AuPlecatInMisiune();

 private:
  float apaNecesara() const;      ///< The water for the days.
  float mancareNecesara() const;  ///< The meals for them.
  bool CanAddDay() const;
  void SetDays(float days);
  /// Holds the days against the trip that is chosen on the map.
  void ShowSafety();

  GameManager& manager_;
  Ico_Oameni& map_;
  float zileDeExplorare_ = 0;  ///< The days counted out.
};

template <>
inline constexpr auto kCheckOf<&PrepTrimite::BTNadaugaZI> = &PrepTrimite::DayRefusal;

}  // namespace dustwell
