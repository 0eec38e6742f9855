#pragma once

#include <gmock/gmock.h>

#include "core/resources.h"
#include "shell/i18n.h"
#include "support/event_tour.h"
#include "support/game_fixture.h"

namespace dustwell {

/// By how much an event moves the colony's numbers.
struct Shift {
  Cost stocks;
  float happiness = 0;
  float colonists = 0;
  float bodies = 0;
};

/// A new colony that things happen to.
class EventsTest : public GameTest {
 protected:
  void SetUp() override { NewColony(); }

  /// Presses a button, and expects it to move the colony's numbers by that much and no more.
  void ExpectShift(std::string_view button, const Shift& shift) {
    ColonyState expected = state();
    Receive(expected, shift.stocks);
    game.Press(button);
    for (const ResourceInfo& resource : kResources) {
      EXPECT_EQ(state().*resource.stock, expected.*resource.stock) << resource.slug;
    }
    EXPECT_EQ(state().Rfericire, expected.Rfericire + shift.happiness);
    EXPECT_EQ(state().nrOameni, expected.nrOameni + shift.colonists);
    EXPECT_EQ(Count("tag:Om"), state().nrOameni);
    EXPECT_EQ(state().nrOameniMorti, expected.nrOameniMorti + shift.bodies);
  }

  /// Expects the text of that key to be on screen.
  void ExpectText(std::string_view key) { EXPECT_THAT(game.TextsOnScreen(), testing::Contains(I18n::Text(key))); }

  /// Brings the number of colonists to `count`. All are new, so none is about to eat or drink.
  void Populate(int count) {
    manager().RemoveColonists(HeadCount(state().nrOameni));
    manager().AddColonists(count, {});
  }
};

}  // namespace dustwell
