#include "shell/notice_bar.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/text/figures.h"
#include "platform/ui/canvases.h"
#include "platform/ui/layout.h"
#include "platform/ui/node.h"
#include "shell/i18n.h"

namespace dustwell {
namespace {

/// Long enough to read: a moment to notice it, and more for each letter.
int StepsToRead(std::string_view key) { return 120 + 4 * static_cast<int>(I18n::Designed(key).size()); }

constexpr float kGapToPressed = 6;
/// Kept clear at the edges of the screen.
constexpr float kMargin = 8;

/// Where a rectangle of a right-to-left layout was before the screen mirrored.
Rect Unmirrored(Rect rect, const Rect& screen) {
  rect.origin.x = 2 * screen.Center().x - rect.End().x;
  return rect;
}

/// The area that the two share.
float Shared(const Rect& a, const Rect& b) {
  const float width = std::min(a.End().x, b.End().x) - std::max(a.origin.x, b.origin.x);
  const float height = std::min(a.End().y, b.End().y) - std::max(a.origin.y, b.origin.y);
  return std::max(0.0f, width) * std::max(0.0f, height);
}

}  // namespace

void NoticeBar::Update(float /*dt*/) {
  const bool waiting =
      std::any_of(keptClear.begin(), keptClear.end(), [](const Object* kept) { return kept->shown(); });
  bar->SetActive(shown_.has_value() && !waiting);
  if (waiting) return;
  // The answer to a press cuts short what is on screen, which comes back after it, and shows again if pressed again.
  Notices& notices = engine().notices;
  const bool answer = notices.AnswerWaiting();
  if (!answer && stepsLeft_ > 0 && --stepsLeft_ > 0) return;
  if (answer && shown_ && stepsLeft_ > 0 && !shown_->answers) notices.PutBack(*shown_);
  // A scene that is about to end would take the notice with it.
  const auto take = [&] { return engine().changingScene() ? std::nullopt : notices.Take(); };
  std::optional<Notice> next = take();
  // What was raised again while it was on screen has been read.
  if (!answer && next && shown_ && next->textKey == shown_->textKey) next = take();
  shown_ = std::move(next);
  bar->SetActive(shown_.has_value());
  if (!shown_) return;
  I18n::Write(*label, shown_->textKey);
  // A notice may name a place, such as the data folder; a path is written as it is, not as a figure.
  if (!shown_->figure.empty()) label->text = FillPattern(I18n::Text(shown_->textKey), shown_->figure);
  Place(shown_->answers);
  stepsLeft_ = StepsToRead(shown_->textKey);
}

Rect NoticeBar::Screen() const { return {{}, ToCanvas(scene(), scene().camera.viewport)}; }

Vec2 NoticeBar::SizeWithin(float width) const {
  Style& style = bar->style;
  style.anchor = kTopLeft;
  style.offset = {};
  style.maxWidth = std::min(kWidest, width);
  Layout::Run(*bar->parent(), Screen());
  return bar->rect().size;
}

void NoticeBar::Place(const std::optional<PressedPlace>& pressed) const {
  Style& style = bar->style;
  style.offset = {};
  style.maxWidth = kWidest;
  style.anchor = kBottom;
  if (!pressed) return;

  // The bar is laid out before the screen mirrors for a right-to-left language, so it is placed as if it didn't.
  const Rect screen = Screen();
  PressedPlace place = *pressed;
  if (engine().typesetter.RightToLeft()) {
    place.button = Unmirrored(place.button, screen);
    place.window = Unmirrored(place.window, screen);
    for (Rect& each : place.readable) each = Unmirrored(each, screen);
  }
  const Rect& button = place.button;
  const Rect& window = place.window;
  const auto onScreenY = [&](float y, float height) {
    return std::clamp(y, screen.origin.y + kMargin, screen.End().y - kMargin - height);
  };

  // Best beside the window that holds the button, if one does, level with it, where it covers none of the window.
  // Otherwise below the button or above it, lined up with the button's outer edge so that it stays on the screen:
  // whichever covers less of what the window says, then less of the window, then below.
  std::vector<Rect> places;
  const float roomLeft = window.origin.x - screen.origin.x - kMargin - kGapToPressed;
  const float roomRight = screen.End().x - window.End().x - kMargin - kGapToPressed;
  const bool inWindow = window.size.x > button.size.x || window.size.y > button.size.y;
  if (inWindow && std::max(roomLeft, roomRight) >= kNarrowest) {
    const bool left = roomLeft > roomRight;
    const Vec2 size = SizeWithin(std::max(roomLeft, roomRight));
    const float x = left ? window.origin.x - kGapToPressed - size.x : window.End().x + kGapToPressed;
    places.push_back({{x, onScreenY(button.Center().y - size.y / 2, size.y)}, size});
  }
  const bool fromRight = button.Center().x > screen.Center().x;
  const Vec2 size =
      SizeWithin((fromRight ? button.End().x - screen.origin.x : screen.End().x - button.origin.x) - kMargin);
  const float x = fromRight ? button.End().x - size.x : button.origin.x;
  if (const float below = button.End().y + kGapToPressed; below + size.y <= screen.End().y - kMargin) {
    places.push_back({{x, below}, size});
  }
  places.push_back({{x, onScreenY(button.origin.y - kGapToPressed - size.y, size.y)}, size});
  const auto covers = [&](const Rect& each) {
    float read = 0;
    for (const Rect& readable : place.readable) read += Shared(each, readable);
    return std::pair{read, Shared(each, window)};
  };
  const Rect chosen = *std::min_element(places.begin(), places.end(),
                                        [&](const Rect& a, const Rect& b) { return covers(a) < covers(b); });

  const Rect inner = screen.Inset(bar->parent()->style.padding);
  style.anchor = kTopLeft;
  style.offset = chosen.origin - inner.origin;
  style.maxWidth = chosen.size.x;
}

}  // namespace dustwell
