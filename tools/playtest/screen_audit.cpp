#include "playtest/screen_audit.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/scene/tap_area.h"
#include "platform/storage/assets.h"
#include "platform/storage/data_folder.h"
#include "platform/text/characters.h"
#include "platform/text/figures.h"
#include "platform/ui/canvases.h"
#include "scenes/common/theme.h"
#include "shell/i18n.h"

namespace dustwell {
namespace {

constexpr Vec2 kShapes[] = {{1024, 768}, {1280, 720}, {2520, 1080}};
constexpr float kSlack = 0.5f;
/// Pieces of figures closer than this read as one figure.
constexpr float kFigureGap = 6;

/// The first text or picture in a widget, to know it by.
std::string Describe(const Widget& widget) {
  if (const auto* label = dynamic_cast<const Label*>(&widget)) return label->text;
  if (const auto* image = dynamic_cast<const Image*>(&widget)) return image->sprite;
  for (const Widget* child : widget.children()) {
    if (std::string text = child->active() ? Describe(*child) : ""; !text.empty()) return text;
  }
  return "";
}

bool SticksOut(const Widget& widget) {
  const Widget* parent = widget.parent();
  // A shifted or pinned widget is where it was told to be.
  if (!parent || parent->style.clips || widget.style.offset != Vec2{} || widget.style.anchorsCenter) return false;
  const Rect room = parent->rect().Inset({-kSlack, -kSlack});
  return !room.Contains(widget.rect().origin) || !room.Contains(widget.rect().End());
}

/// The keys of each English text that every language has its own text for.
const StringMap<std::vector<std::string>>& EnglishTexts() {
  static const StringMap<std::vector<std::string>> texts = [] {
    StringMap<std::vector<std::string>> keys;
    for (auto& [key, text] : ParseTextTable(ReadFile(FindAssets() / "I18n" / "en.txt").value_or(""))) {
      keys[text].push_back(key);
    }
    return keys;
  }();
  return texts;
}

/// The label shows a text of the table in English, where the player's language has another.
bool IsLeftInEnglish(const Label& label) {
  if (I18n::ActiveCode() == "en") return false;
  const auto found = EnglishTexts().find(label.text);
  if (found == EnglishTexts().end()) return false;
  return std::ranges::any_of(found->second, [&](const std::string& key) {
    const auto translated = I18n::Fields().find(key);
    return translated != I18n::Fields().end() && translated->second != label.text;
  });
}

/// What is wrong with the way a label writes its text in the player's language.
const char* WritingFaultOf(Label& label, const Typesetter& typesetter) {
  if (label.text.empty()) return nullptr;
  if (label.Overflows()) return "text does not fit";
  if (std::ranges::count(label.Fitted()->glyphs, 0u, &TextBlock::Glyph::index) > 0) return "a letter has no glyph";
  if (IsLeftInEnglish(label)) return "a text is left in English";
  if (!label.figures) {
    if (typesetter.RightToLeft() && HasBareFigure(label.text)) return "a figure is not isolated";
    NumberStyle plain = typesetter.Numbers();
    plain.isolated = false;
    if (WriteFigures(label.text, plain) != label.text) return "a figure is not written as the language writes it";
  }
  const Rect box = label.rect().Inset(label.style.padding);
  if (typesetter.RightToLeft() && label.align == TextAlign::Start && label.TextArea().End().x < box.End().x - kSlack) {
    return "start-aligned text sits at the left";
  }
  return nullptr;
}

/// A text made only of a figure or part of one: digits with signs, separators, units and isolates ("12", "/40").
bool IsFigurePiece(std::string_view text) {
  constexpr std::u32string_view kFigureMarks = U"+-−±×.,:/%° \u00a0\u202f\u2066\u2067\u2068\u2069";
  const std::u32string decoded = DecodeText(text);
  return std::ranges::any_of(decoded, [](char32_t c) { return c >= '0' && c <= '9'; }) &&
         std::ranges::all_of(
             decoded, [&](char32_t c) { return (c >= '0' && c <= '9') || kFigureMarks.find(c) != kFigureMarks.npos; });
}

/// In a mirrored layout, the piece of a figure that the label's own piece stands just to the left of: the two read as
/// one figure, backwards ("/40" "12" for "12/40").
const Label* FigureMirroredAfter(Label& label) {
  const Widget* parent = label.parent();
  if (!label.mirrored() || !parent || !IsFigurePiece(label.text)) return nullptr;
  const Rect left = label.TextArea();
  for (Widget* sibling : parent->children()) {
    auto* other = dynamic_cast<Label*>(sibling);
    if (!other || other == &label || !other->active() || !other->mirrored() || !IsFigurePiece(other->text)) continue;
    const Rect right = other->TextArea();
    const float gap = right.origin.x - left.End().x;
    const bool level = left.origin.y < right.End().y && right.origin.y < left.End().y;
    if (level && gap >= -kSlack && gap <= kFigureGap) return other;
  }
  return nullptr;
}

/// The nearest widget around the label that draws a box or clips: its letters must stay inside it.
const Widget* BoxAround(const Widget& widget) {
  for (const Widget* above = widget.parent(); above && above->parent(); above = above->parent()) {
    const Style& style = above->style;
    if (style.backdrop) continue;
    if (style.clips || style.paint.fill.a > 0 || style.paint.borderWidth > 0) return above;
  }
  return nullptr;
}

bool InkLeavesItsBox(Label& label) {
  const Widget* box = BoxAround(label);
  if (!box || label.text.empty()) return false;
  const Rect ink = label.InkArea();
  if (ink.size.x <= 0) return false;
  const Rect inside =
      box->rect().Inset(Vec2{box->style.paint.borderWidth, box->style.paint.borderWidth} - Vec2{kSlack, kSlack});
  return !inside.Encloses(ink);
}

const char* FaultOf(Widget& widget, const Typesetter& typesetter) {
  if (auto* label = dynamic_cast<Label*>(&widget)) {
    if (const char* fault = WritingFaultOf(*label, typesetter)) return fault;
    if (FigureMirroredAfter(*label)) return "a figure in pieces reads backwards";
    if (InkLeavesItsBox(*label)) return "letters reach out of their box";
  }
  const Vec2 size = widget.rect().size;
  if (dynamic_cast<Button*>(&widget) && std::min(size.x, size.y) < kTapSize - kSlack) return "button is too small";
  return SticksOut(widget) ? "sticks out of its container" : nullptr;
}

/// It paints over the map, yet a tap on it would go through to whatever lies beneath, as it does nowhere else.
bool LetsTapsThrough(const Widget& widget, const std::vector<Widget*>& shown) {
  const Style& style = widget.style;
  if (style.backdrop || (style.paint.fill.a <= 0 && style.paint.borderWidth <= 0)) return false;
  const Widget* root = &widget;
  for (const Widget* above = &widget; above; above = above->parent()) {
    if (above->style.opacity <= 0) return false;
    root = above;
  }
  // A notice, which comes and goes by itself, passes taps on: it never keeps a finger from a button it lies over.
  const auto* canvas = dynamic_cast<const Canvas*>(root);
  if (canvas && canvas->order == static_cast<int>(CanvasOrder::Notices)) return false;
  const Rect& face = widget.rect();
  for (const Vec2 share : {Vec2{0.5f, 0.5f}, Vec2{0.1f, 0.5f}, Vec2{0.9f, 0.5f}}) {
    const Vec2 point = face.origin + face.size * share;
    bool seen = true;
    for (const Widget* above = widget.parent(); above; above = above->parent()) {
      if (above->style.clips && !above->rect().Contains(point)) seen = false;
    }
    if (seen && !WidgetAt(shown, point)) return true;
  }
  return false;
}

}  // namespace

std::vector<std::string> AuditTap(Engine& engine, const LastTap& tap) {
  const std::vector<Widget*> shown = ShownWidgets(engine.scene());
  std::vector<std::string> faults;
  for (Widget* widget : shown) {
    auto* button = dynamic_cast<Button*>(widget);
    if (!button || button == tap.widget.get() || !button->interactable) continue;
    const bool costly = button->stake() != Stake::None;
    // A way out that the tap brought up would close, unread, what the tap opened.
    const bool closesUnread = button->wayOut && std::ranges::none_of(tap.shownBefore, [&](const Ref<Widget>& was) {
                                return was.get() == button;
                              });
    if (tap.onWidget ? !costly && !closesUnread : !costly || !button->armed()) continue;
    // Where it meets the spot that the tap landed on, and whether a finger there reaches it.
    const Rect& face = button->rect();
    const Rect& landed = tap.landed;
    const Vec2 from{std::max(face.origin.x, landed.origin.x), std::max(face.origin.y, landed.origin.y)};
    const Vec2 to{std::min(face.End().x, landed.End().x), std::min(face.End().y, landed.End().y)};
    if (from.x >= to.x || from.y >= to.y || WidgetAt(shown, (from + to) / 2) != button) continue;
    faults.push_back(fmt::format("a button {}, \"{}\", lies where a tap landed, in the step after it",
                                 costly ? "with something at stake" : "that closes what the tap opened",
                                 Describe(*button)));
  }
  return faults;
}

std::vector<std::string> AuditScreen(Engine& engine) {
  const Vec2 viewport = engine.viewport();
  // The map takes taps: the menu and the ending have none.
  const bool takesTaps =
      std::ranges::any_of(engine.scene().tapAreas(), [](const TapArea* area) { return area->live(); });
  std::vector<std::string> faults;
  for (const Vec2 shape : kShapes) {
    engine.Resize(shape);
    const std::vector<Widget*> shown = ShownWidgets(engine.scene());
    for (Widget* widget : shown) {
      const char* fault = FaultOf(*widget, engine.typesetter);
      if (!fault && takesTaps && LetsTapsThrough(*widget, shown)) fault = "a tap on it goes through to the map";
      if (fault) {
        const Vec2 size = widget->rect().size;
        faults.push_back(fmt::format("at {}x{}, {} ({:.0f}x{:.0f}): \"{}\"", shape.x, shape.y, fault, size.x, size.y,
                                     Describe(*widget)));
      }
    }
  }
  engine.Resize(viewport);
  return faults;
}

}  // namespace dustwell
