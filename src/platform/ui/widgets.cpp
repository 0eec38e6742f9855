#include "platform/ui/widgets.h"

#include <algorithm>

#include "platform/engine/engine.h"

namespace dustwell {
namespace {

/// Absorbs the rounding of layout arithmetic, so that text always fits the box that it asked for.
constexpr float kTolerance = 0.05f;
constexpr float kUnlimited = std::numeric_limits<float>::infinity();

constexpr float kKnobSize = 24;
constexpr float kKnobTrackHeight = 8;

/// What a block takes from top to bottom: its lines, and the ink of tall marks above them or below them.
struct Reach {
  float above = 0;  ///< How far the ink rises above the top of the first line.
  float height = 0;
};

Reach ReachOf(const TextBlock& block) {
  if (block.ink.size.y <= 0) return {0, block.size.y};
  const float top = std::min(0.0f, block.ink.origin.y);
  return {-top, std::max(block.size.y, block.ink.End().y) - top};
}

/// Where a block goes in a box, in the same units: at the box's `side`, and from top to bottom with its reach centred,
/// as far as its lines stay inside the box.
Vec2 Place(const TextBlock& block, Rect box, float scale, float side) {
  const Reach reach = ReachOf(block);
  const float top = (box.size.y - reach.height * scale) / 2 + reach.above * scale;
  // Lines taller than the box stay centred on it.
  const float spare = box.size.y - block.size.y * scale;
  const float y = std::clamp(top, std::min(0.0f, spare / 2), std::max(spare, spare / 2));
  return box.origin + Vec2{(box.size.x - block.size.x * scale) * side, y};
}

/// The outermost widget around this one that draws a background, not counting the ground around a window: the window
/// that holds it, or the widget itself.
Widget& WindowOf(Widget& widget) {
  Widget* window = &widget;
  for (Widget* above = widget.parent(); above; above = above->parent()) {
    const Style& style = above->style;
    if (!style.backdrop && (style.paint.fill.a > 0 || style.paint.borderWidth > 0)) window = above;
  }
  return *window;
}

/// Where the widget and those in it that are shown have text or take presses.
void CollectReadable(Widget& widget, std::vector<Rect>& readable) {
  if (!widget.active() || widget.style.opacity <= 0) return;
  if (auto* label = dynamic_cast<Label*>(&widget); label && !label->text.empty()) {
    readable.push_back(label->TextArea());
  } else if (dynamic_cast<const Button*>(&widget)) {
    readable.push_back(widget.rect());
  }
  for (Widget* child : widget.children()) CollectReadable(*child, readable);
}

}  // namespace

void Widget::OnRemove() {
  if (parent_) std::erase(parent_->children_, this);
  ++treeEdits_;
}

Label::Look Label::LookNow() const {
  return {text, pattern, figures, fontSize, bestFit, bold, wraps, align, engine().typesetter.edition()};
}

bool Label::LooksAsIn(const Look& look) const {
  return text == look.text && pattern == look.pattern && figures == look.figures && fontSize == look.fontSize &&
         bestFit == look.bestFit && bold == look.bold && wraps == look.wraps && align == look.align &&
         engine().typesetter.edition() == look.typesetting;
}

bool Label::ContentChanged() const { return !LooksAsIn(laidOut_); }

void Label::KeepContent() {
  if (!LooksAsIn(laidOut_)) laidOut_ = LookNow();
}

std::string_view Label::Shown() {
  if (!figures && pattern.empty()) return text;
  if (!shownFrom_ || !LooksAsIn(*shownFrom_)) {
    shown_ = FillPattern(pattern, figures ? WriteFigures(text, engine().typesetter.Numbers()) : text);
    shownFrom_ = LookNow();
  }
  return shown_;
}

std::shared_ptr<const TextBlock> Label::Set(float size, float width) {
  return engine().typesetter.Set(Shown(), {size, bold, align, wraps ? width + kTolerance : kUnlimited});
}

bool Label::Fits(const TextBlock& block) const {
  const Vec2 box = rect().Inset(style.padding).size;
  return !block.brokeWord && block.size.x <= box.x + 2 * kTolerance && ReachOf(block).height <= box.y + kTolerance;
}

std::shared_ptr<const TextBlock> Label::Fitted() {
  const Vec2 box = rect().Inset(style.padding).size;
  if (fitted_ && fittedBox_ == box && LooksAsIn(*fittedFrom_)) return fitted_;
  auto block = Set(fontSize, box.x);
  while (bestFit && !Fits(*block) && block->fontSize > kSmallestSize) {
    block = Set(std::max(block->fontSize - 1, kSmallestSize), box.x);
  }
  fittedFrom_ = LookNow();
  fittedBox_ = box;
  return fitted_ = block;
}

bool Label::Overflows() { return !Fits(*Fitted()); }

float Label::Side() const {
  if (align == TextAlign::Center) return 0.5f;
  return (align == TextAlign::End) != mirrored() ? 1 : 0;
}

Rect Label::TextArea() {
  const auto block = Fitted();
  return {Place(*block, rect().Inset(style.padding), 1, Side()), block->size};
}

Rect Label::InkArea() {
  const Rect ink = Fitted()->ink;
  return {TextArea().origin + ink.origin, ink.size};
}

Measure Label::MeasureContent(float width) {
  const float smallest = bestFit ? std::min(fontSize, kSmallestSize) : fontSize;
  auto block = Set(fontSize, width);
  // Smaller letters are better than a word cut in two.
  while (block->brokeWord && block->fontSize > smallest) block = Set(std::max(block->fontSize - 1, smallest), width);
  const auto least = Set(smallest, width);
  Vec2 minimum{least->size.x, ReachOf(*least).height};
  if (wraps) minimum.x /= 2;
  return {{block->size.x, ReachOf(*block).height}, minimum};
}

void Label::DrawContent(Painter& painter, Rect pixels, float scale, Color tint) {
  if (text.empty()) return;
  const auto block = Fitted();
  painter.DrawText(*block, Place(*block, pixels, scale, Side()), scale, color * tint);
}

void Image::DrawContent(Painter& painter, Rect pixels, float /*scale*/, Color tint) {
  if (!sprite.empty()) painter.DrawPicture(sprite, pixels, fit, color * tint, Blend::Normal, directional && mirrored());
}

void Button::Fire() {
  for (const Action& action : actions) {
    if (action.check) {
      if (const Refusal refusal = action.check()) {
        Widget& window = WindowOf(*this);
        PressedPlace place{rect(), window.rect(), {}};
        CollectReadable(window, place.readable);
        engine().notices.Answer(*refusal, place);
      }
    }
    action.run();
  }
}

Stake Button::stake() const {
  Stake most = Stake::None;
  for (const Action& action : actions) most = std::max(most, action.stake);
  return most;
}

bool Button::armed() const {
  if (stake() == Stake::None || !engine().armsButtons()) return true;
  return shownSince_ && engine().clock() - *shownSince_ >= kArmingSeconds;
}

void Button::Update(float /*dt*/) {
  if (stake() == Stake::None) return;
  // Hidden, it has no steps; a gap in them means it has been off screen. So does a disabled canvas.
  const float now = engine().clock();
  const bool seenLastStep = now - lastSeen_ < 1.5f * kStepSeconds;
  if (!root().live()) {
    shownSince_.reset();
  } else if (!shownSince_ || !seenLastStep) {
    shownSince_ = now;
  }
  lastSeen_ = now;
}

void Button::OnPointerHeld(Vec2 point) {
  if (!std::exchange(held_, true)) heldWhileArmed_ = armed();
  pressed_ = interactable && heldWhileArmed_ && rect().Contains(point);
}

void Button::OnPointerReleased(bool inside) {
  pressed_ = false;
  const bool fires = inside && interactable && std::exchange(heldWhileArmed_, false);
  held_ = false;
  if (fires) Fire();
}

void Slider::DrawContent(Painter& painter, Rect pixels, float scale, Color tint) {
  const float knob = onChange ? kKnobSize * scale : 0;
  const float height = onChange ? kKnobTrackHeight * scale : pixels.size.y;
  const Rect track = Rect::Around(pixels.Center(), {pixels.size.x - knob, height});
  const float share = std::min(1.0f, std::max(0.0f, (value - minValue) / (maxValue - minValue)));

  painter.DrawBox(track, {.fill = trackColor * tint, .radius = height / 2});
  // It fills from its start, which is the right where the layout mirrors.
  if (share > 0) {
    const float width = std::max(track.size.x * share, height);
    const float left = mirrored() ? track.End().x - width : track.origin.x;
    const Rect filled{{left, track.origin.y}, {width, height}};
    painter.DrawBox(filled, {.fill = fillColor * tint, .radius = height / 2});
  }
  if (onChange) {
    const Vec2 center{track.origin.x + track.size.x * (mirrored() ? 1 - share : share), track.Center().y};
    painter.DrawBox(Rect::Around(center, {knob, knob}), {tint, fillColor * tint, knob / 6, knob / 2});
  }
}

void Slider::OnPointerHeld(Vec2 point) {
  if (!onChange) return;
  const Rect track = rect().Inset(style.padding + Vec2{kKnobSize / 2, 0});
  const float along = std::clamp((point.x - track.origin.x) / track.size.x, 0.0f, 1.0f);
  value = minValue + (maxValue - minValue) * (mirrored() ? 1 - along : along);
  onChange(value);
}

}  // namespace dustwell
