#pragma once

#include "core/switchable.h"
#include "platform/scene/audio_source.h"

namespace dustwell {

/// Leads the ending from its first part to the story map, and plays its music ("closes scene 1").
class inchide_scena1 final : public Component {
 public:
  explicit inchide_scena1(AudioSource& source) : alteSunete_(source) {}

  Ref<Object> primaParte;        ///< The first part.
  Switchable hartaTibet;         ///< The story map.
  Switchable afiseazaLoadingPC;  ///< The loading panel.

  void Start() override;

  /// A click on the music's channel, and so only for buttons that come before the music.
  void SunetClick();
  void DistrugePrimaParte();  ///< Removes the first part. The music follows a moment later.
  void ArataHartaTibet() const { hartaTibet.Show(); }
  void AfiseazaLoadingPC();  ///< Ends the music with a click, and shows the loading panel.

 private:
  Routine MuzicaIntarziata();  ///< The delayed music.

  AudioSource& alteSunete_;  ///< The music's channel ("other sounds").
};

/// Shows the story map ("shows Tibet").
class afiseazaTibet final : public Component {
 public:
  Switchable hartaTibet;  ///< The story map.

  void AfiseazaHartaTibet() const { hartaTibet.Show(); }
};

/// Remembers whether the player wants to finish or to play on, and acts on it when the credits end ("end of game").
class final_joc final : public Component {
 public:
  void Termina() { terminaContinua_ = Choice::Finish; }
  void Continua() { terminaContinua_ = Choice::Continue; }
  bool HasChoice() const { return terminaContinua_ != Choice::None; }
  /// The credits have ended. Finishing deletes the saved colony; continuing loads it.
  void TerminaCredite();

 private:
  enum class Choice { None, Finish, Continue };

  void Finish();

  Choice terminaContinua_ = Choice::None;  ///< Finish or continue.
};

}  // namespace dustwell
