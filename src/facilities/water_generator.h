#pragma once

#include <functional>
#include <optional>

#include "facilities/facility_menu.h"
#include "facilities/generator_levels.h"
#include "platform/ui/action.h"

namespace dustwell {

/// One level's row in the generator's menu.
struct GeneratorLevelWidgets {
  Switchable nivel;      ///< Its button, which builds it or chooses it.
  Switchable costNiv;    ///< Its price, while it is the next to build.
  Switchable consumNiv;  ///< Its fuel, once it is built.
  Switchable locked;     ///< Stands in for the button until then.
  Switchable nivelApa;   ///< Its segment of the run-level bar.
  Switchable chosen;     ///< Marks it as the run level.
};

struct GeneratorWidgets {
  Numbered<GeneratorLevelWidgets, kTopGeneratorLevel> levels;
  Label* onOff = nullptr;
  Widget* BTNgenPornit = nullptr;        ///< The start button.
  Switchable BTNgenOprit;                ///< The stop button.
  Switchable infoCladire;                ///< What the generator is, until it is built.
  Switchable textInfoSelecteazaNivelul;  ///< Asks for a run level, after a start without one.
  Switchable gauges;                     ///< Everything that only a built generator has.
  Label* status = nullptr;               ///< What it is doing, or what it needs next.
  Switchable alert;                      ///< Goes with a status that is about missing fuel.
  Slider* slider_apa = nullptr;          ///< The cycle's progress.

  /// Pictures the generator at that built level, in the menu and on the map.
  std::function<void(int level)> showBuiltLevel;
  Switchable generatorOnSprite;  ///< On the map: blinks while it runs.
  Switchable flame;              ///< On the map: the fire under it, lit only while it runs.
  Switchable outOfFuelMarker;    ///< On the map: it has stopped by itself.
  Template iarba_generator1;     ///< The grass that springs up around it.
};

/// The water generator and its menu. The player builds it level by level, chooses the level that it runs at, and
/// starts it; from then on it turns fuel into water, also while the menu is closed. Only the built level is saved.
class APAmeniu final : public FacilityMenu {
 public:
  using FacilityMenu::FacilityMenu;

  GeneratorWidgets widgets;

  /// A level's button: stops the generator, then chooses that level if it is built, or else builds it.
  void ButonNiv(int level);
  void PornesteGenerator();  ///< Starts it.
  void OpresteGenerator();   ///< Stops it, keeping the cycle's progress.
  void InchideMeniul();      ///< Closes the menu.

  Refusal LevelRefusal(int level) const;  ///< The check of a level's button: a level to build may be too dear.
  Refusal StartRefusal() const;           ///< The start's check.

  /// Tells a player who comes back to a built generator that a load leaves it off.
  void Start() override;
  void Update(float dt) override;

 private:
  int BuiltLevel() const;
  void Build(int level);
  /// What a cycle at the run level would burn now. Nothing when there is no run level, or no fuel for it.
  std::optional<Amount> AvailableFuel() const;
  void WarnOfPlanks(Amount fuel);
  void Blink(float dt);
  void Pump(float dt);
  void FinishCycle();

  // water_generator_display.cpp
  void Refresh() override;
  void AfiseazaInFunctieDeNivel() const;  ///< Shows the rows that the built level calls for.
  void ShowRunningState() const;
  std::string_view StatusKey() const;

  bool generatorPornit_ = false;           ///< It is running.
  int nivelGeneratorSelectat_ = 0;         ///< The run level, 0 until one is chosen.
  float secundeDelta_ = 0;                 ///< The cycle's progress.
  float timpCronometru_ = 0;               ///< The same, rounded.
  bool aBagatResursele_ = false;           ///< A cycle has given its water, and its fuel is still owed.
  bool ranDry_ = false;                    ///< It stopped for lack of fuel, and has not been started since.
  float cronometruGeneratorOnSprite_ = 0;  ///< The running picture's blink.
  float timpDelay_ = 0;                    ///< Seconds to the next tick.
};

/// Makes a tap on the generator open its menu.
class OpenApaMeniu final : public Component {
 public:
  OpenApaMeniu(GameManager& manager, APAmeniu& menu) : manager_(manager), menu_(menu) {}

  void OnTap() override;

 private:
  GameManager& manager_;
  APAmeniu& menu_;
};

template <>
inline constexpr auto kCheckOf<&APAmeniu::PornesteGenerator> = &APAmeniu::StartRefusal;

}  // namespace dustwell
