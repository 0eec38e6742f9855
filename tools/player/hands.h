#pragma once

#include <functional>

#include "core/building_types.h"
#include "core/destinations.h"
#include "core/technologies.h"
#include "events/questions.h"
#include "playtest/driver.h"

namespace dustwell {

/// All that the test player can do: look at the colony, and tap. It keeps the driver to itself, so that a strategy
/// has no way to write a field, fire a hidden button, rig chance or reload.
///
/// Each action starts and ends with every window closed. One whose target lies under a bubble or a crate does
/// nothing, and is there to be tried again.
class Hands {
 public:
  /// Starts a new colony from the main menu.
  explicit Hands(Driver& game);

  const ColonyState& colony() const { return game_.colony(); }
  bool AtTheEnding() const;

  void Wait(float gameSeconds) { game_.Wait(gameSeconds); }
  void SpeedUp();
  /// Taps the pumpkin and any crate that has landed.
  void PickUpGifts();
  void ReadMessages(const std::function<Reply(const Question&)>& answer);

  void Research(const Technology& technology);
  void AdoptDog();
  /// On the free plot nearest to `near`.
  void Build(BuildingType type, Vec2 near);
  void StaffBuilding(int slot, int workers);
  void StaffDeposit(int number, int workers);
  void BuryTheDead();

  void BuildGenerator(int level);
  /// Starts the generator at its highest level, if it has stopped and there is fuel.
  void RunGenerator();

  /// At the energy exchange.
  void Buy(Resource goods, int energy);
  /// At the market.
  void SellForEnergy(Resource goods, int amount);

  void FormTeam();
  void SendTeam(const Destination& destination, int supplyDays);
  void AnswerTeam(int answer);
  void RecallTeam();

 private:
  /// Taps the object, unless it is missing or something lies on top of it. Says whether it did.
  bool Tap(std::string_view name);
  void Press(std::string_view button, int times = 1);
  /// Waits for a window that brings itself up to date on a countdown.
  void PressWhenOffered(std::string_view button);
  void ChangeWorkers(int change, std::string_view hire, std::string_view withdraw);
  void Offer(int amount, float stock);

  Driver& game_;
};

}  // namespace dustwell
