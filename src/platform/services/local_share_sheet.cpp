#include "platform/services/local_share_sheet.h"

namespace dustwell {

void LocalShareSheet::Show(const SharedItems& items, std::function<void(ShareResult)> onClosed) {
  Close();
  onClosed_ = std::move(onClosed);
  text->text = items.text;
  link->text = items.link;
  link->SetActive(!items.link.empty());
  picture->sprite = picturePath->text = items.image.value_or("").string();
  withPicture->SetActive(items.image.has_value());
  window->Show();
}

void LocalShareSheet::Close() {
  if (!onClosed_) return;
  window->Hide();
  std::exchange(onClosed_, nullptr)(ShareResult::Closed);
}

}  // namespace dustwell
