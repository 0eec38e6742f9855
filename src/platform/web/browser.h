#pragma once

// The browser's own facilities, for the platform layer of the web build. They are written in JavaScript, in
// browser.js beside this file, which the page is linked with.

#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace dustwell::browser {

/// Where the browser's lasting storage is found. What the last visit left there is in place before the game starts.
std::filesystem::path DataFolder();
/// False when another tab of the browser has the data folder: it keeps it until it is closed.
bool HoldsDataFolder();
/// Sends what changed in the data folder since it was last sent to the browser's storage, at once and in one piece,
/// so that it is on its way even when the page is about to close.
void StoreChanges();

/// Called with true, at once, when the page goes out of sight or is left, and with false when it is seen again. The
/// page may be gone before the next frame.
void OnHidden(std::function<void(bool)> call);

/// Passes the text, the link and the picture to the device's share sheet, or, where the browser can't share a
/// picture, downloads the picture. False when there is neither.
bool Share(const std::string& text, const std::string& link, const std::optional<std::filesystem::path>& image);
/// A share sheet is open.
bool Sharing();

/// Opens the link in a new tab.
void OpenLink(const std::string& url);
/// A notice over the whole page, for when the game can't start.
void ShowNotice(const std::string& title, const std::string& text);
/// Says on the page and in the console that the game stopped, and why.
void ShowFailure(const char* what);

/// Runs `body`, and gives false when an exception left it, after saying why with ShowFailure. The browser would
/// otherwise end the frame with no more than the number of the exception's object in its console, and a page that
/// has stopped with no word. The browser's own unwinding (of a frame loop taking over) passes through.
template <typename Body>
bool Guard(Body&& body) {
  try {
    body();
    return true;
  } catch (const std::exception& error) {
    ShowFailure(error.what());
  } catch (...) {
    ShowFailure("an exception that is no std::exception");
  }
  return false;
}
/// The page may make sound: the player has touched it, clicked or pressed a key.
bool MayPlaySound();

}  // namespace dustwell::browser
