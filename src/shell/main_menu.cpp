#include "shell/main_menu.h"

#include "core/save_system.h"
#include "platform/base/log.h"
#include "platform/services/links.h"
#include "shell/i18n.h"
#include "shell/language_file.h"
#include "shell/scene_numbers.h"

namespace dustwell {

MENIU::~MENIU() {
  if (instance == this) instance = nullptr;
}

void MENIU::Start() {
  instance = this;
  butonAndroid->Show();
  butonApple->Hide();
  const DataFolder& folder = engine().dataFolder();
  butonLoadGame->SetActive(SaveSystem::Exists(folder));
  if (const std::error_code error = folder.Check()) {
    // Which says more than any of the notices of the saves that will fail.
    LogError("Nothing can be kept in " + folder.root().string() + ": " + error.message());
    engine().notices.Post("notice.folder_unusable", folder.root().string());
  } else if (SaveLimbaSystem::Exists(folder)) {
    LoadPlayer();
  } else {
    SavePlayer();
  }
}

void MENIU::Update(float /*dt*/) {
  if (const Language* language = FindLanguage(limba)) steagTara->sprite = FlagOf(*language);
}

void MENIU::NewGame() {
  if (async_) return;
  if (const std::error_code error = SaveSystem::Delete(engine().dataFolder())) {
    // Going on would load the old colony as if it were the new one.
    LogError("The saved colony could not be deleted: " + error.message());
    engine().notices.Post("notice.delete_failed");
    return;
  }
  Launch(LoadingScreen());
}

void MENIU::LoadGame() {
  if (async_) return;
  const SaveFile save = SaveSystem::Open(engine().dataFolder());
  if (save.state == SaveFile::State::Unreadable) {
    // The colony stays where it is, and the button too, for another try.
    LogError("The saved colony can't be read: " + save.error.message());
    engine().notices.Post("notice.save_unreadable");
    return;
  }
  if (save.state != SaveFile::State::Missing) Launch(LoadingScreen());
}

Routine MENIU::LoadingScreen() {
  loadingScreen->Show();
  async_ = engine().LoadSceneInBackground(kColonyScene);
  async_->allowActivation = false;
  while (!async_->done) {
    sliderLoad->value = async_->progress;
    if (async_->progress == SceneLoad::kReady) {
      sliderLoad->value = 1;
      async_->allowActivation = true;
    }
    co_await Wait::NextFrame();
  }
}

void MENIU::ChooseLanguage(const Language& language) {
  const std::string before = std::exchange(limba, language.code);
  if (!SavePlayer()) {
    // The texts follow the file, and rebuilding the menu would only take the notice away.
    limba = before;
    return;
  }
  I18n::LoadLanguage();
  engine().LoadScene("Menu");
}

bool MENIU::SavePlayer() {
  const std::error_code error = SaveLimbaSystem::SavePlayer(engine().dataFolder(), {limba});
  if (error) {
    LogError("The language could not be saved: " + error.message());
    engine().notices.Post("notice.language_not_saved");
  }
  return !error;
}

void MENIU::LoadPlayer() { limba = SaveLimbaSystem::LoadPlayer(engine().dataFolder()).value_or(LimbaData{}).limba; }

void MENIU::DeschideFacebook() { OpenLink(engine(), links_.social); }
void MENIU::DeschideWebsite() { OpenLink(engine(), links_.website); }
void MENIU::FeedbackUser() { DeschideWebsite(); }
void MENIU::DeschideGooglePlay() { OpenLink(engine(), links_.moreGames); }
void MENIU::PovesteJoc() { OpenLink(engine(), links_.storyVideo); }

}  // namespace dustwell
