/*
 * Sends a team off by writing the mission straight into the state, then passes whole days and
 * watches the events, the losses and the return. An event left open stops the journey, so tests
 * that go on past one must clear its flag first. The scene is already running when a test body
 * starts, so starting can no longer influence it.
 */
#include "colony_fixture.h"
#include "core/destinations.h"

namespace dustwell {
namespace {

class ExpeditionDay : public CoreTest {
 protected:
  ExpeditionDay() {
    rolls[{0, 6}] = 4;  // Any day short of supplies is fatal.
    Enter();
  }

  static void Depart(std::string_view name, float supplyDays) {
    state().suntPlecatiInMisiune = true;
    state().destinatieMisiune = name;
    // The result of the lookup is used unchecked, so the name has to be a known destination.
    state().zileDeMisiune = state().zilePanaLaDestinatie = FindDestination(name)->oneWayDays;
    state().nrZileResurseNecesareMisiune = supplyDays;
  }

  void PassDay() {
    PassSecond(200);
    PassSecond(700);
    PassMorning();
  }

  /// The event of each day until the team is home, 0 for none. Each is closed at once.
  std::vector<float> Journey() {
    std::vector<float> events;
    // The limit of 30 days ends the loop even if the team never comes home.
    while (state().suntPlecatiInMisiune && events.size() < 30) {
      PassDay();
      events.push_back(std::exchange(state().suntEvenimenteMisiune, false) ? state().nrEveniment : 0);
    }
    return events;
  }
};

TEST_F(ExpeditionDay, EventsComeOnTheWayAndOnArrival) {
  Depart("Lost Colonists", 4);
  EXPECT_EQ(Journey(), (std::vector<float>{1, 2, 0, 0}));
  EXPECT_EQ(Heard(Sound::SoundMesajRadio), 3) << "the return is announced too";
  Depart("Scientific Lab.", 14);
  EXPECT_EQ(Journey(), (std::vector<float>{0, 0, 0, 0, 0, 0, 8, 0, 0, 0, 9, 0, 0, 0}));

  const ColonyState saved = OnDisk();
  EXPECT_TRUE(saved.misiuneCompleta[1] && saved.misiuneCompleta[6]);
  EXPECT_FALSE(saved.auMuritInMisiune);
  EXPECT_EQ(saved.destinatieMisiune, "");
}

TEST_F(ExpeditionDay, APendingEventHoldsTheJourney) {
  Depart("Lost Colonists", 4);
  PassDay();
  PassDay();
  // The first day raises event 1 and leaves one day to go. Nobody closes the event, so the second
  // day does not count.
  EXPECT_EQ(state().zilePanaLaDestinatie, 1);
  EXPECT_TRUE(game().hud.semnulExclamariiMisiuniHartaMare.active());
}

TEST_F(ExpeditionDay, SuppliesForOneWayAreFatalOnlyOnTheWayBack) {
  Depart("Lake", 3);
  for (int day = 0; day < 3; ++day) PassDay();
  EXPECT_TRUE(state().misiuneCompleta[5]);
  EXPECT_FALSE(state().auMuritInMisiune);
  // Without this the arrival event would hold the journey, and the fatal day would never come.
  state().suntEvenimenteMisiune = false;
  PassDay();
  EXPECT_TRUE(state().auMuritInMisiune);
}

TEST_F(ExpeditionDay, ATeamLostOnItsLastDayDoesNotArrive) {
  Depart("Weapons Dealer", 1);
  rolls[{0, 6}] = 3;
  PassDay();
  EXPECT_FALSE(state().auMuritInMisiune);
  rolls[{0, 6}] = 4;
  PassDay();
  EXPECT_TRUE(state().auMuritInMisiune);
  // The loss is settled before the arrival, so the mission stays incomplete and no event opens.
  EXPECT_FALSE(state().misiuneCompleta[2]);
  EXPECT_FALSE(state().suntEvenimenteMisiune);
}

TEST_F(ExpeditionDay, ARecalledTeamVisitsNothing) {
  Depart("Lake", 6);
  state().seIntorcDinMisiune = true;
  state().zilePanaLaDestinatie = 1;
  EXPECT_EQ(Journey(), std::vector<float>{0});
  EXPECT_FALSE(state().misiuneCompleta[5]);
}

}  // namespace
}  // namespace dustwell
