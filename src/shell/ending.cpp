/*
 * Runs the ending: it speeds up the engine's time, plays clicks and looping music through one
 * shared source, and turns the choice held by `final_joc` into a scene load when the credits end.
 */
#include "shell/ending.h"

#include "core/save_system.h"
#include "platform/base/log.h"
#include "platform/engine/engine.h"
#include "shell/scene_numbers.h"

namespace dustwell {
namespace {

constexpr float kEndingTimeScale = 2;
constexpr float kMusicDelaySeconds = 2;
constexpr std::string_view kClick = "click1";
constexpr std::string_view kMusic = "muzicaFinal";

}  // namespace

void inchide_scena1::Start() { engine().timeScale = kEndingTimeScale; }

void inchide_scena1::SunetClick() { alteSunete_.Play(kClick); }

void inchide_scena1::DistrugePrimaParte() {
  if (primaParte) primaParte->Destroy();
  Launch(MuzicaIntarziata());
}

Routine inchide_scena1::MuzicaIntarziata() {
  co_await Wait::Seconds(kMusicDelaySeconds);
  alteSunete_.loop = true;
  alteSunete_.Play(kMusic);
}

void inchide_scena1::AfiseazaLoadingPC() {
  // The music left the source looping, and the click that follows on the same source would repeat.
  alteSunete_.loop = false;
  SunetClick();
  afiseazaLoadingPC.Show();
}

void final_joc::TerminaCredite() {
  if (terminaContinua_ == Choice::Finish) Finish();
  if (terminaContinua_ == Choice::Continue) engine().LoadScene(kColonyScene);
}

void final_joc::Finish() {
  // A failed delete doesn't hold the player here: the menu loads either way.
  if (const std::error_code error = SaveSystem::Delete(engine().dataFolder())) {
    LogError("The finished colony could not be deleted: " + error.message());
    engine().notices.Post("notice.delete_failed");
  }
  engine().LoadScene(kMenuScene);
}

}  // namespace dustwell
