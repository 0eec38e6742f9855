#include "shell/notice_bar.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/text/figures.h"
#include "platform/ui/node.h"
#include "shell/i18n.h"

namespace dustwell {
namespace {

/// Long enough to read: a moment to notice it, and more for each letter.
int StepsToRead(std::string_view key) { return 120 + 4 * static_cast<int>(I18n::Designed(key).size()); }

constexpr float kGapToPressed = 6;
/// Kept clear at the edges of the screen.
constexpr float kMargin = 8;
/// About the height of a one-line notice: below what was pressed only if there is that much room.
constexpr float kRoomBelow = 52;

}  // namespace

void NoticeBar::Update(float /*dt*/) {
  const bool waiting = std::ranges::any_of(keptClear, &Object::shown);
  bar->SetActive(shown_.has_value() && !waiting);
  if (waiting) return;
  // The answer to a press cuts short what is on screen, which comes back after it, and shows again if pressed again.
  const bool answer = engine().AnswerWaiting();
  if (!answer && stepsLeft_ > 0 && --stepsLeft_ > 0) return;
  if (answer && shown_ && stepsLeft_ > 0 && !engine().NoticePlace(*shown_)) engine().Notify(*shown_);
  std::optional<std::string> next = engine().TakeNotice();
  // What was raised again while it was on screen has been read.
  if (!answer && next && next == shown_) next = engine().TakeNotice();
  shown_ = std::move(next);
  bar->SetActive(shown_.has_value());
  if (!shown_) return;
  I18n::Write(*label, *shown_);
  // A notice may name a place, such as the data folder; a path is written as it is, not as a figure.
  if (const std::string place = engine().NoticeFigure(*shown_); !place.empty()) {
    label->text = FillPattern(I18n::Text(*shown_), place);
  }
  Place(engine().NoticePlace(*shown_));
  stepsLeft_ = StepsToRead(*shown_);
}

void NoticeBar::Place(const std::optional<Rect>& pressed) const {
  Style& style = bar->style;
  style.offset = {};
  style.maxWidth = kWidest;
  style.anchor = kBottom;
  if (!pressed) return;

  // The bar is laid out before the screen mirrors for a right-to-left language, so it is placed as if it didn't.
  const Widget& canvas = *bar->parent();
  const Rect screen = canvas.rect();
  Rect button = *pressed;
  if (engine().typesetter.RightToLeft()) button.origin.x = 2 * screen.Center().x - button.End().x;

  // Lined up with the button's outer edge, so that it stays on the screen, and below it where there is room.
  const Rect inner = screen.Inset(canvas.style.padding);
  const bool fromRight = button.Center().x > screen.Center().x;
  const bool below = button.End().y + kGapToPressed + kRoomBelow <= screen.End().y - kMargin;
  style.anchor = Vec2{fromRight ? 1.0f : 0.0f, below ? 0.0f : 1.0f};
  style.offset.x = fromRight ? button.End().x - inner.End().x : button.origin.x - inner.origin.x;
  style.offset.y =
      below ? button.End().y + kGapToPressed - inner.origin.y : button.origin.y - kGapToPressed - inner.End().y;
  const float room = fromRight ? button.End().x - screen.origin.x : screen.End().x - button.origin.x;
  style.maxWidth = std::min(kWidest, room - kMargin);
}

}  // namespace dustwell
