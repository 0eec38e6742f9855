#pragma once

#include "core/day_times.h"
#include "core/destinations.h"
#include "support/game_fixture.h"

namespace dustwell {

/// A saved colony with a lookout post and full stores.
class ExpeditionTest : public GameTest {
 protected:
  static constexpr float kPlenty = 5000;

  ExpeditionTest() {
    PreparedColony([](ColonyState& colony) {
      colony.existaLookoutPost = true;
      colony.LocatieCladireLookoutPost = {-4, -3};
      colony.Rapa = colony.Rmancare = colony.Runelte = colony.Rcurent = kPlenty;
      colony.spatiuDepozit = 10 * kPlenty;
    });
  }

  /// Leaves the big map open.
  void FormTeam() { Play("tap LookoutPost(Clone)\npress CerceteazaExploratoriBTN\npress OpenBigMap"); }

  void Pack(float days) {
    game.Press("OpenSupplies");
    for (int day = 0; day < HeadCount(days); ++day) game.Press("BTNadaugaZI");
    game.Press("BTNpregatesteResursele");
  }

  void Choose(int number) { game.Press(kDestinations[number].operation); }

  /// With supplies for the whole trip.
  void SetOut(int number) {
    Choose(number);
    Pack(2 * kDestinations[number].oneWayDays);
    game.Press("BTNpleacaInMisiune");
  }

  void DiscoverAll() {
    for (bool& discovered : state().misiuneAflata) discovered = true;
    Tick();
  }

  /// Skips to the next midday, and stops before the map has noticed.
  void Midday() {
    state().aCalculatZiuaDeMisiune = false;
    state().inumaraSecunde = kMiddaySecond;
    game.Steps(1);
  }

  /// Long enough for everything on the map to catch up.
  void Tick() { game.Wait(2.1f); }

  void PassDays(int days) {
    for (int day = 0; day < days; ++day) {
      Midday();
      Tick();
    }
  }

  void Answer(int number) { game.Press("ButonRaspuns" + std::to_string(number)); }

  void AnswerAndClose(int number) {
    Answer(number);
    game.Press("ButonInchideRezultat");
    Tick();
  }

  void ReloadAndOpenMap() {
    Reload();
    game.Press("OpenBigMap");
  }
};

}  // namespace dustwell
