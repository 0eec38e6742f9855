#include "shell/notice_bar.h"

#include "platform/engine/engine.h"
#include "shell/i18n.h"

namespace dustwell {
namespace {

/// Long enough to read: a moment to notice it, and more for each letter.
int StepsToRead(std::string_view key) { return 120 + 4 * static_cast<int>(I18n::Designed(key).size()); }

}  // namespace

void NoticeBar::Update(float /*dt*/) {
  if (stepsLeft_ > 0 && --stepsLeft_ > 0) return;
  std::optional<std::string> next = engine().TakeNotice();
  // What was raised again while it was on screen has been read.
  if (next && next == shown_) next = engine().TakeNotice();
  shown_ = std::move(next);
  bar->SetActive(shown_.has_value());
  if (!shown_) return;
  I18n::Write(*label, *shown_);
  stepsLeft_ = StepsToRead(*shown_);
}

}  // namespace dustwell
