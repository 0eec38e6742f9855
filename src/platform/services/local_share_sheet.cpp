/*
 * Fills a window with the shared items and holds the caller's callback until it closes.
 */
#include "platform/services/local_share_sheet.h"

#include "platform/text/figures.h"

namespace dustwell {

void LocalShareSheet::Show(const SharedItems& items, std::function<void(ShareResult)> onClosed) {
  // A sheet still open reports to its earlier caller before that callback is replaced.
  Close();
  onClosed_ = std::move(onClosed);
  text->text = items.text;
  link->text = Isolated(items.link);
  link->SetActive(!items.link.empty());
  picture->sprite = items.image.value_or("").string();
  picturePath->text = Isolated(picture->sprite);
  withPicture->SetActive(items.image.has_value());
  window->Show();
}

void LocalShareSheet::Close() {
  if (!onClosed_) return;
  window->Hide();
  std::exchange(onClosed_, nullptr)(ShareResult::Closed);
}

}  // namespace dustwell
