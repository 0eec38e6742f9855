#include "scenes/common/scene_parts.h"

#include "platform/ui/canvases.h"
#include "scenes/common/theme.h"
#include "shell/notice_bar.h"

namespace dustwell {

void AddNoticeBar(Scene& scene) {
  Canvas& canvas = NewCanvas(scene, "Notices", CanvasOrder::Notices);
  auto& notices = canvas.object().Add<NoticeBar>();
  canvas.style.padding = {12, 72};
  Row({Icon("alert"), Text().Grow().Bind(notices.label)})
      .Gap(10)
      .Pad(14, 10)
      .Fill(palette::kWell)
      .Border(palette::kAccent, 2)
      .Radius(12)
      .MaxWidth(440)
      .Anchor(kBottom)
      .Hidden()
      .Bind(notices.bar)
      .BuildIn(canvas);
}

void AddClickSound(Scene& scene, const Action& click) {
  for (Widget* widget : AllWidgets(scene)) {
    if (auto* button = dynamic_cast<Button*>(widget)) button->actions.insert(button->actions.begin(), click);
  }
}

}  // namespace dustwell
