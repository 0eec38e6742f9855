// What the colony's own buttons do: game speed, help panels and the menu lock.

#include "core/game_manager.h"
#include "core/speed_price.h"
#include "platform/engine/engine.h"

namespace dustwell {
namespace {

// Sets the engine's time scale and the colony's own record of the speed together, so the two agree
// after either button.
void SetSpeed(GameManager& game, float speed) {
  game.hud.BTNvitezaX1.SetActive(speed == kFastSpeed);
  game.hud.BTNvitezaX2.SetActive(speed == kNormalSpeed);
  game.engine().timeScale = speed;
  game.state.vitezaJoc = speed;
}

}  // namespace

void GameManager::VitezaX5() {
  // With no energy left the speed stays as it was and the energy panel opens instead, even if
  // today's charge is already paid.
  if (state.Rcurent <= 0) {
    panels.canvasMonetizare.Show();
    return;
  }
  SetSpeed(*this, kFastSpeed);
  // Charged once while the flag stays set: a second press that day changes the speed and costs
  // nothing.
  if (FirstTime(state.aFostViteza5Azi)) state.Rcurent -= kFastSpeedPrice;
}

void GameManager::VitezaNormala() { SetSpeed(*this, kNormalSpeed); }

void GameManager::TutorialInceputulJocului() {
  state.TutorialInceputJoc = true;
  InchideMeniu();
}

void GameManager::InchidePanelM3case() { panels.p3case.Hide(); }

void GameManager::DeschideMeniu() {
  state.esteDeschisMeniu = true;
  state.numeCladireMeniuDeschis = "altele";
}

void GameManager::InchideMeniu() {
  state.esteDeschisMeniu = false;
  state.numeCladireMeniuDeschis.clear();
}

void GameManager::GoToMenu() { engine().LoadScene("Menu"); }

}  // namespace dustwell
