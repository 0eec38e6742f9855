/*
 * Wraps C functions supplied by the page in C++ types: strings go out as pointers, and ints come
 * back as truth values. Only OnHidden keeps state between calls, as the page calls back into it
 * later.
 */
#include "platform/web/browser.h"

#include <cstdlib>
#include <memory>

extern "C" {
char* dustwell_web_data_folder();
int dustwell_web_holds_folder();
void dustwell_web_store_changes();
void dustwell_web_on_hidden(void (*callback)(void* data, int hidden), void* data);
int dustwell_web_share(const char* text, const char* link, const char* image);
int dustwell_web_sharing();
void dustwell_web_open_link(const char* url);
void dustwell_web_show_notice(const char* title, const char* text);
void dustwell_web_show_failure(const char* what);
int dustwell_web_may_play_sound();
}

namespace dustwell::browser {

std::filesystem::path DataFolder() {
  // The caller owns the returned C string. The path copies it before `folder` goes and frees it.
  const std::unique_ptr<char, decltype(&std::free)> folder(dustwell_web_data_folder(), &std::free);
  return folder.get();
}

bool HoldsDataFolder() { return dustwell_web_holds_folder() != 0; }

void StoreChanges() { dustwell_web_store_changes(); }

void OnHidden(std::function<void(bool)> call) {
  // Static because the page is given its address: it must outlive this call, and a later call
  // swaps the function in place.
  static std::function<void(bool)> current;
  current = std::move(call);
  const auto tell = [](void* data, int hidden) {
    // Stops an exception before it can unwind into the JavaScript caller.
    Guard([&] { (*static_cast<std::function<void(bool)>*>(data))(hidden != 0); });
  };
  // An empty function passes a null callback. The plus makes the lambda, which captures nothing, a
  // plain function pointer.
  dustwell_web_on_hidden(current ? +tell : nullptr, &current);
}

bool Share(const std::string& text, const std::string& link, const std::optional<std::filesystem::path>& image) {
  const std::string picture = image ? image->string() : "";
  return dustwell_web_share(text.c_str(), link.c_str(), image ? picture.c_str() : nullptr) != 0;
}

bool Sharing() { return dustwell_web_sharing() != 0; }

void OpenLink(const std::string& url) { dustwell_web_open_link(url.c_str()); }

void ShowNotice(const std::string& title, const std::string& text) {
  dustwell_web_show_notice(title.c_str(), text.c_str());
}

void ShowFailure(const char* what) { dustwell_web_show_failure(what); }

bool MayPlaySound() { return dustwell_web_may_play_sound() != 0; }

}  // namespace dustwell::browser
