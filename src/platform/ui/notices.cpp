/*
 * Keeps a double-ended queue with at most one notice per text key: Post adds at the back, Answer
 * at the front, and Take removes from the front.
 */
#include "platform/ui/notices.h"

#include <algorithm>

namespace dustwell {

void Notices::Post(std::string_view textKey, std::string_view figure) {
  const auto waiting =
      std::find_if(queue_.begin(), queue_.end(), [&](const Notice& notice) { return notice.textKey == textKey; });
  if (waiting == queue_.end()) {
    queue_.push_back({std::string(textKey), std::string(figure), std::nullopt});
    return;
  }
  waiting->answers.reset();
  // A repeat without a figure leaves the waiting one as it was.
  if (!figure.empty()) waiting->figure = figure;
}

void Notices::Answer(std::string_view textKey, const PressedPlace& pressed) {
  // Dropping the waiting notice first keeps the key unique; its figure goes with it.
  std::erase_if(queue_, [&](const Notice& notice) { return notice.textKey == textKey; });
  queue_.push_front({std::string(textKey), "", pressed});
}

std::optional<Notice> Notices::Take() {
  if (queue_.empty()) return std::nullopt;
  Notice oldest = std::move(queue_.front());
  queue_.pop_front();
  return oldest;
}

}  // namespace dustwell
