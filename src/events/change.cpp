#include "events/change.h"

#include "platform/base/numbers.h"

namespace dustwell {

void ChangeView::Show(const std::optional<Change>& change) const {
  section.SetActive(change.has_value());
  if (!change) return;

  const bool gain = change->amount > 0;
  picture->sprite = std::string("icons/").append(change->icon);
  figure->text = std::string(gain ? "+" : "").append(FormatGeneral(change->amount));
  figure->color = gain ? gainColor : lossColor;
}

}  // namespace dustwell
