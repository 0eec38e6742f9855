#pragma once

#include "platform/engine/engine.h"
#include "platform/ui/action.h"
#include "platform/ui/widgets.h"
#include "shell/languages.h"
#include "shell/links.h"

namespace dustwell {

/// The main menu: starts or continues a colony behind the loading screen, chooses the language, and opens the
/// maker's links. It knows the colony only as a save file.
class MENIU final : public Component {
 public:
  explicit MENIU(const Links& links) : links_(links) {}
  ~MENIU() override;

  /// The menu on screen, from its first frame on.
  static inline MENIU* instance = nullptr;

  std::string limba;                ///< The current language code; "" when none is chosen.
  Widget* butonLoadGame = nullptr;  ///< Shown while there is a save.
  Image* steagTara = nullptr;       ///< The current language's flag.
  Widget* butonApple = nullptr;     ///< The store buttons of the two phone platforms.
  Widget* butonAndroid = nullptr;
  Widget* loadingScreen = nullptr;
  Slider* sliderLoad = nullptr;

  void Start() override;
  void Update(float dt) override;

  /// Deletes the saved colony and starts another.
  void NewGame();
  void LoadGame();

  /// What each of the language buttons does: stores the choice and rebuilds the menu in that language.
  void ChooseLanguage(const Language& language);
  bool SavePlayer();  ///< Writes the language file; when it can't, tells the player and returns false.
  void LoadPlayer();  ///< Reads it.

  void DeschideFacebook();    ///< Opens the social page.
  void DeschideWebsite();     ///< Opens the web site.
  void FeedbackUser();        ///< The same.
  void DeschideGooglePlay();  ///< Opens the list of the maker's games.
  void DeschideAppStore() {}  ///< The other store has no link.
  void PovesteJoc();          ///< Opens the story video.

 private:
  Routine LoadingScreen();

  const Links& links_;
  std::shared_ptr<SceneLoad> async_;
};

// What the buttons put at stake.
template <>
inline constexpr Stake kStakeOf<&MENIU::NewGame> = Stake::Destroys;

}  // namespace dustwell
