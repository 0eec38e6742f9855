/*
 * Adds the notice bar to a scene, and puts a click in front of the actions of its buttons. The
 * click functions walk the canvases as they stand, so a button built afterwards gets no click;
 * call them last.
 */
#include "scenes/common/scene_parts.h"

#include <utility>

#include "platform/scene/scene.h"
#include "scenes/common/theme.h"
#include "shell/notice_bar.h"

namespace dustwell {
namespace {

// Inserts at the front, so after two calls the later action runs first. The walk goes on below a
// button too, into its children.
void StartActionsWith(Widget& widget, const Action& first) {
  if (auto* button = dynamic_cast<Button*>(&widget)) button->actions.insert(button->actions.begin(), first);
  for (Widget* child : widget.children()) StartActionsWith(*child, first);
}

}  // namespace

void AddNoticeBar(Scene& scene, std::vector<const Object*> keptClear) {
  Canvas& canvas = NewCanvas(scene, "Notices", CanvasOrder::Notices);
  auto& notices = canvas.object().Add<NoticeBar>();
  notices.keptClear = std::move(keptClear);
  canvas.style.padding = {12, 72};
  Row({Icon("alert"), Text().Grow().Bind(notices.label)})
      .Gap(10)
      .Pad(14, 10)
      .Fill(palette::kWell)
      .Border(palette::kAccent, 2)
      .Radius(12)
      .MinSize(NoticeBar::kNarrowest, 0)
      .MaxWidth(NoticeBar::kWidest)
      .FitsContent()
      .Anchor(kBottom)
      .Hidden()
      .Bind(notices.bar)
      .BuildIn(canvas);
}

void AddClickSound(Scene& scene, const Action& click) { AddClickSounds(scene, click, click); }

void AddClickSounds(Scene& scene, const Action& onHud, const Action& inWindows) {
  for (Canvas* canvas : scene.canvases()) {
    // Only the Hud canvas counts as always on screen; the others, Notices included, get the window
    // click.
    StartActionsWith(*canvas, canvas->order == static_cast<int>(CanvasOrder::Hud) ? onHud : inWindows);
  }
}

}  // namespace dustwell
