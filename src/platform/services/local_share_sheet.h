#pragma once

#include "platform/services/share_sheet.h"
#include "platform/ui/widgets.h"

namespace dustwell {

/// Stands in for the device's share sheet: a window that shows what there is to pass on, and where the picture lies.
class LocalShareSheet final : public Component, public ShareSheet {
 public:
  Widget* window = nullptr;
  Label* text = nullptr;
  Label* link = nullptr;
  Image* picture = nullptr;
  Label* picturePath = nullptr;
  Widget* withPicture = nullptr;  ///< Everything that is shown only when there is a picture.

  void Show(const SharedItems& items, std::function<void(ShareResult)> onClosed) override;
  void Close();

 private:
  std::function<void(ShareResult)> onClosed_;
};

}  // namespace dustwell
