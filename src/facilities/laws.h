#pragma once

#include <array>
#include <limits>

#include "core/game_manager.h"
#include "platform/ui/widgets.h"

namespace dustwell {

inline constexpr float kLongestHours = 14;
/// A working day of up to this many hours costs no happiness.
inline constexpr float kEasyHours = 5;

/// No dog can be added beyond this. Those that are there stay when it falls.
float MostDogs(const ColonyState& state);

/// The laws page: how long the colony works, and how many dogs it keeps. It shows its notices and never hides them.
class MeniuLegislatie final : public Component {
 public:
  Label* txtInfoOreMunca = nullptr;       ///< Working hours.
  Label* txtInfoFericirePlus = nullptr;   ///< Notice: shorter hours gave happiness back.
  Label* txtInfoFericireMinus = nullptr;  ///< Notice: longer hours cost happiness.
  Switchable txtInfoOreMax;               ///< Notice: the hours can't be raised.

  Label* txtInfoNrCaini = nullptr;             ///< Dogs.
  Label* txtInfoFericireCainiPlus = nullptr;   ///< Notice: a new dog gave happiness.
  Label* txtInfoFericireCainiMinus = nullptr;  ///< Notice: a dog sent away cost happiness.
  Switchable txtInfoCainiMax;                  ///< Notice: no dog can be added.

  explicit MeniuLegislatie(GameManager& manager) : manager_(manager) {}

  void PlusOreDeMunca();         ///< One working hour more.
  void MinusOreDeMunca();        ///< One less.
  void PlusCaini();              ///< One dog more.
  void MinusCaini();             ///< One less.
  void RefreshInfoLegislatie();  ///< Writes the two figures.

  /// Writes them again in the frame in which either changes, whoever changed it: a dog may die in an attack while the
  /// page is open.
  void LateUpdate(float dt) override;

 private:
  void ChangeHappiness(float change, Label& notice);

  GameManager& manager_;
  std::array<float, 2> shown_{std::numeric_limits<float>::quiet_NaN(),
                              std::numeric_limits<float>::quiet_NaN()};  ///< The hours and the dogs written.
};

}  // namespace dustwell
