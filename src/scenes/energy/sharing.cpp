/*
 * Builds the share window and the logo canvas, both hidden at first. The window's nodes are bound
 * to the fields of a LocalShareSheet on the same canvas, and that sheet is then wrapped by
 * DeviceShareSheet, whose result the caller gets.
 */
#include "scenes/energy/sharing.h"

#include "platform/services/device_share_sheet.h"
#include "platform/services/local_share_sheet.h"
#include "scenes/common/live_nodes.h"
#include "scenes/common/theme.h"

namespace dustwell {

ShareSheet& AddShareSheet(Scene& scene) {
  Canvas& canvas = NewCanvas(scene, "ShareSheet", CanvasOrder::System);
  auto& sheet = canvas.object().Add<LocalShareSheet>();
  // One action serves the corner button and the Done button, so both ways out do the same.
  const Action close{"CloseShareSheet", [&sheet] { sheet.Close(); }};

  const Node where = Column({Heading("share.saved"), Caption().Bind(sheet.picturePath)}).Gap(4).Grow();
  // Only this row has a handle; the failure row has none and depends on Either.
  const Node saved = Row({Illustration().Size(288, 162).Bind(sheet.picture), where}).Gap(12).Bind(sheet.withPicture);
  const Node failed = Row({Icon("alert"), Text("share.not_saved").Ink(palette::kBad).Grow()}).Gap(kGap);
  Modal(Dialog(560, Title("share.title"), IconButton("close").Does(close),
               {Well({Text().Bind(sheet.text), Text().Ink(palette::kWater).Bind(sheet.link)}).Pad(12, kGap),
                Either(saved, failed), TextButton("share.done", Tone::Primary).Does(close)}))
      .Hidden()
      .Bind(sheet.window)
      .BuildIn(canvas);
  return DeviceShareSheet(canvas.object(), sheet);
}

Canvas& AddLogoOverlay(Scene& scene) {
  Canvas& canvas = NewCanvas(scene, "LogoOverlay", CanvasOrder::Dialogs);
  Picture("title/logo").Size(294, 78).Anchor({0.5f, 0.8f}).BuildIn(canvas);
  canvas.Hide();
  return canvas;
}

}  // namespace dustwell
