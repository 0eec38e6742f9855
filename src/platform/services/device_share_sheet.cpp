#include "platform/services/device_share_sheet.h"

#ifdef __EMSCRIPTEN__
#include <utility>

#include "platform/web/browser.h"
#endif

namespace dustwell {

#ifdef __EMSCRIPTEN__
namespace {

/// The browser's share sheet, or a download of the picture where the browser can't share one. It is closed when the
/// browser says the share is over, which a download is at once.
class BrowserShareSheet final : public Component, public ShareSheet {
 public:
  explicit BrowserShareSheet(ShareSheet& standIn) : standIn_(standIn) {}

  void Show(const SharedItems& items, std::function<void(ShareResult)> onClosed) override {
    Close();
    if (browser::Share(items.text, items.link, items.image)) {
      onClosed_ = std::move(onClosed);
    } else {
      standIn_.Show(items, std::move(onClosed));
    }
  }

  void Update(float /*dt*/) override {
    if (!browser::Sharing()) Close();
  }

 private:
  void Close() {
    if (onClosed_) std::exchange(onClosed_, nullptr)(ShareResult::Closed);
  }

  ShareSheet& standIn_;
  std::function<void(ShareResult)> onClosed_;
};

}  // namespace

ShareSheet& DeviceShareSheet(Object& object, ShareSheet& standIn) { return object.Add<BrowserShareSheet>(standIn); }
#else
ShareSheet& DeviceShareSheet(Object& /*object*/, ShareSheet& standIn) { return standIn; }
#endif

}  // namespace dustwell
