#include "events/change.h"

#include "platform/base/numbers.h"

namespace dustwell {

void ChangeView::Show(const std::optional<Change>& change) const {
  section.SetActive(change.has_value());
  if (!change) return;

  // As every amount is written: a stock that is lost whole would otherwise show the dust of its many sums, "-13.79999".
  const std::string amount = FormatAmount(change->amount);
  const bool gain = amount != "0" && change->amount > 0;
  picture->sprite = std::string("icons/").append(change->icon);
  figure->text = std::string(gain ? "+" : "").append(amount);
  figure->color = gain ? gainColor : lossColor;
}

}  // namespace dustwell
