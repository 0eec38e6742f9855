#include "shell/notice_bar.h"

#include "platform/engine/engine.h"
#include "platform/text/figures.h"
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
  // A notice may name a place, such as the data folder; a path is written as it is, not as a figure.
  if (const std::string place = engine().NoticeFigure(*shown_); !place.empty()) {
    label->text = FillPattern(I18n::Text(*shown_), place);
  }
  stepsLeft_ = StepsToRead(*shown_);
}

}  // namespace dustwell
