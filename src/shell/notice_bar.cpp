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
  const std::optional<std::string> notice = engine().TakeNotice();
  bar->SetActive(notice.has_value());
  if (!notice) return;
  I18n::Write(*label, *notice);
  stepsLeft_ = StepsToRead(*notice);
}

}  // namespace dustwell
