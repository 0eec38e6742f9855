#pragma once

#include <limits>
#include <optional>

#include "platform/scene/object.h"
#include "platform/scene/painter.h"
#include "platform/text/typesetter.h"
#include "platform/ui/action.h"

namespace dustwell {

/// How a widget places its children.
enum class Flow {
  Stack,  ///< On top of each other, each at its anchor or filling the parent.
  Row,
  Column,
  Grid,  ///< In `columns` equal columns, row by row.
};

enum class Align { Start, Center, End, Stretch };

/// The shape of a widget that holds a picture with things pinned to it, in the picture's own pixels.
struct Framing {
  Vec2 size;
  Rect focus;  ///< The part that must stay in view.

  friend bool operator==(const Framing&, const Framing&) = default;
};

/// A widget's layout and background, in canvas units. Without a width or height it is as large as its content.
struct Style {
  std::optional<float> width;
  std::optional<float> height;
  float maxWidth = std::numeric_limits<float>::infinity();
  /// In a stack, a widget with a greatest width takes all of it that there is room for, unless this is set: then it is
  /// as wide as its content, up to that width.
  bool fitsContent = false;
  Vec2 minSize;
  float grow = 0;  ///< Its share of the room left over in a row or column.
  /// In a row, its share is never narrower than the least its content makes do with: what it lacks, it takes from the
  /// other shares. Equal shares stay equal for as long as each holds its content.
  bool holdsContent = false;

  /// In a stack: its place in the parent, from (0, 0) at the top left to (1, 1). Without one it fills the parent.
  std::optional<Vec2> anchor;
  bool anchorsCenter = false;  ///< Puts its centre on the anchor, rather than keeping it inside the parent.
  Vec2 offset;                 ///< Moves it after layout.
  /// In a stack that clips: it keeps this shape, and covers as much of the parent as its focus allows.
  std::optional<Framing> framing;

  Flow flow = Flow::Stack;
  int columns = 1;
  Vec2 padding;
  float gap = 0;
  Align align = Align::Stretch;  ///< Children, across the flow.
  Align justify = Align::Start;  ///< Children, along the flow.

  BoxPaint paint;
  Color shadow = kTransparent;  ///< A copy of the background, drawn a little lower.
  float opacity = 1;            ///< Of it and its children.
  bool blocksTaps = false;
  /// It blocks taps only as the ground around a window: objects that take taps over windows are tapped through it.
  bool backdrop = false;
  bool clips = false;
  /// Its children stay in their left-to-right places when the layout mirrors for a right-to-left language.
  bool keepsDirection = false;

  /// A framed widget holds a picture with things pinned to it, which mirroring would move off their places.
  bool KeepsDirection() const { return keepsDirection || framing.has_value(); }

  friend bool operator==(const Style&, const Style&) = default;
};

/// The size that a widget would like, and the least it can make do with.
struct Measure {
  Vec2 preferred;
  Vec2 minimum;
};

/// A rectangle of the interface, with children. Each widget sits on an object of its own, and a hidden one takes no
/// room. The plain widget is a container or a coloured panel.
class Widget : public Component {
 public:
  Style style;
  /// It is a window that answers Escape and the back key itself: while it is shown they reach only a way out within
  /// it, and do nothing while it shows none (a question that must be answered, the first page of a book). Canvases in
  /// front of it still come first; the rest of its own canvas never takes the key.
  bool keepsBackKey = false;

  /// Where the last layout put it, in canvas units.
  const Rect& rect() const { return rect_; }
  /// The last layout mirrored it for a right-to-left language: its start is on the right.
  bool mirrored() const { return mirrored_; }
  Widget* parent() const { return parent_; }
  /// The widget at the top of its tree: its canvas's.
  const Widget& root() const { return *root_; }
  const std::vector<Widget*>& children() const { return children_; }

  bool active() const { return object().active(); }
  void SetActive(bool active) { object().SetActive(active); }
  void Show() { object().Show(); }
  void Hide() { object().Hide(); }

  /// Adds a child on a new object.
  template <typename T>
  T& AddChild(std::string_view name) {
    T& child = object().CreateChild(name).Add<T>();
    child.parent_ = this;
    child.root_ = root_;
    children_.push_back(&child);
    ++treeEdits_;
    return child;
  }

  void OnRemove() override;

  // What kinds of widget do differently.

  /// The widget's own content, given the width it may take.
  virtual Measure MeasureContent(float /*width*/) { return {}; }
  virtual void DrawContent(Painter& /*painter*/, Rect /*pixels*/, float /*scale*/, Color /*tint*/) {}
  /// The pointer went down on the widget, or moved since; `point` is in canvas units.
  virtual void OnPointerHeld(Vec2 /*point*/) {}
  /// The pointer that went down on the widget has gone; `inside` when it was lifted over it.
  virtual void OnPointerReleased(bool /*inside*/) {}
  /// It takes a drag for itself, so the world must not follow the pointer.
  virtual bool CapturesDrag() const { return false; }
  virtual bool pressed() const { return false; }
  virtual bool dimmed() const { return false; }

 protected:
  /// What `MeasureContent` reads has changed since `KeepContent` was last called.
  virtual bool ContentChanged() const { return false; }
  /// Remembers what `MeasureContent` reads, for a layout that has just measured the widget.
  virtual void KeepContent() {}

 private:
  friend class Layout;

  /// Counts every child added or removed anywhere, and every layout of part of a tree, each of which may leave a
  /// canvas's kept layout wrong.
  static inline std::uint64_t treeEdits_ = 0;

  Widget* parent_ = nullptr;
  const Widget* root_ = this;
  std::vector<Widget*> children_;
  Rect rect_;
  bool mirrored_ = false;
  Measure measure_;  ///< Remembered for the pass and width below.
  std::uint64_t measuredPass_ = 0;
  float measuredWidth_ = 0;
  // What the last layout of its canvas read of it.
  Style laidOutStyle_;
  bool laidOutActive_ = false;
};

/// The root of a tree of widgets, as large as the screen. Disabled, it neither draws nor blocks taps, while the
/// components under it keep running.
class Canvas final : public Widget {
 public:
  explicit Canvas(int drawOrder) : order(drawOrder) {}

  /// Higher is on top; of two that are equal, the newer.
  const int order;

 private:
  friend class Layout;

  /// The area and direction of its last layout, and the count of tree edits it saw.
  struct LaidOut {
    Rect area;
    bool rightToLeft = false;
    std::uint64_t treeEdits = 0;
  };
  std::optional<LaidOut> laidOut_;
};

/// Text that wraps to its width and, with best fit, shrinks to fit its box.
class Label final : public Widget {
 public:
  static constexpr float kSmallestSize = 12;

  std::string text;
  /// Its text is figures in the general form, as the rules write them ("0.6", "+10", "100%"), and is shown as the
  /// language writes numbers.
  bool figures = false;
  /// A text from the language's table that the figures are shown in, at its place "{}".
  std::string pattern;
  float fontSize = 16;
  bool bestFit = true;
  bool bold = false;
  bool wraps = true;
  TextAlign align = TextAlign::Start;
  Color color;

  /// The text as it is set in the box of the last layout.
  std::shared_ptr<const TextBlock> Fitted();
  /// Even so it spills out of that box, or has to cut a word.
  bool Overflows();
  /// Where that text is drawn, in canvas units. The start is the left, or the right where the layout mirrors.
  Rect TextArea();
  /// Where its letters have ink, in canvas units: tall marks may reach above the text area.
  Rect InkArea();

  Measure MeasureContent(float width) override;
  void DrawContent(Painter& painter, Rect pixels, float scale, Color tint) override;

 protected:
  bool ContentChanged() const override;
  void KeepContent() override;

 private:
  /// Everything about the label that its measure and its fitted text depend on, but for its box.
  struct Look {
    std::string text;
    std::string pattern;
    bool figures = false;
    float fontSize = 0;
    bool bestFit = false;
    bool bold = false;
    bool wraps = false;
    TextAlign align = TextAlign::Start;
    std::uint64_t typesetting = 0;  ///< `Typesetter::edition`, which a change of language moves on.
  };
  Look LookNow() const;
  /// It still looks as it did then.
  bool LooksAsIn(const Look& look) const;
  std::shared_ptr<const TextBlock> Set(float size, float width);
  bool Fits(const TextBlock& block) const;
  /// How far across the box the text sits, from 0 at the left to 1 at the right.
  float Side() const;
  std::string_view Shown();

  Look laidOut_;  ///< As the last layout of its canvas measured it.
  // The text as shown, for one with figures or a pattern, and as fitted to its box: each is written again only when
  // what it comes from changes.
  std::optional<Look> shownFrom_;
  std::string shown_;
  std::optional<Look> fittedFrom_;
  Vec2 fittedBox_;
  std::shared_ptr<const TextBlock> fitted_;
};

/// A picture. It has no size of its own.
class Image final : public Widget {
 public:
  Sprite sprite;
  Color color;
  PictureFit fit = PictureFit::Contain;
  /// It points along the reading direction (an arrow, a chevron), so it is drawn flipped where the layout mirrors.
  bool directional = false;

  void DrawContent(Painter& painter, Rect pixels, float scale, Color tint) override;
};

/// Runs its actions, in order, when the pointer is lifted over it.
///
/// A button with something at stake takes no press that begins before it has been on screen for `kArmingSeconds`:
/// a window opened by a tap on the world can open anywhere under the finger, and the second tap of a double tap must
/// not land on what the first one brought up.
class Button final : public Widget {
 public:
  /// Real seconds; the second tap of a double tap comes within about a third of a second.
  static constexpr float kArmingSeconds = 0.4f;

  std::vector<Action> actions;
  bool interactable = true;
  /// It is its window's way out: Escape and the back key press it while it is the frontmost way out on screen.
  bool wayOut = false;

  void Fire();
  /// The most that any of its actions puts at stake.
  Stake stake() const;
  /// It takes a press now.
  bool armed() const;

  void Update(float dt) override;
  void OnPointerHeld(Vec2 point) override;
  void OnPointerReleased(bool inside) override;
  bool pressed() const override { return pressed_; }
  bool dimmed() const override { return !interactable; }

 private:
  bool pressed_ = false;
  bool held_ = false;                ///< A pointer is down on it.
  bool heldWhileArmed_ = false;      ///< That pointer went down once it was armed.
  std::optional<float> shownSince_;  ///< Engine clock; empty while it is off screen.
  float lastSeen_ = 0;               ///< The engine clock of its last step on screen.
};

/// A bar that shows a value in a range. With `onChange` it has a knob and follows the pointer.
class Slider final : public Widget {
 public:
  float minValue = 0;
  float maxValue = 1;
  float value = 0;  ///< Shown clamped to the range.
  Color trackColor;
  Color fillColor;
  std::function<void(float)> onChange;

  void DrawContent(Painter& painter, Rect pixels, float scale, Color tint) override;
  void OnPointerHeld(Vec2 point) override;
  bool CapturesDrag() const override { return onChange != nullptr; }
};

}  // namespace dustwell
